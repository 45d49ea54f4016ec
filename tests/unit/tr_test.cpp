// The game's own .mo reader: texts, contexts and plural forms found as
// msgfmt writes them, in either byte order, and a broken catalogue refused
// with the one in use kept.
#include "tables/tr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A .mo file as msgfmt lays it out: header, the two tables of (length,
// offset), then the strings, each ending in '\0'; sorted by msgid.
std::string mo_bytes(std::vector<std::pair<std::string, std::string>> entries, bool big_endian = false) {
    std::sort(entries.begin(), entries.end());
    std::string out;
    auto word = [&](uint32_t w) {
        for (int i = 0; i < 4; ++i) {
            int shift = big_endian ? 24 - 8 * i : 8 * i;
            out.push_back(static_cast<char>((w >> shift) & 0xff));
        }
    };
    uint32_t n = static_cast<uint32_t>(entries.size());
    uint32_t originals = 28, translations = originals + 8 * n, strings = translations + 8 * n;
    word(0x950412deu);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(strings);
    std::string blob;
    std::vector<std::pair<uint32_t, uint32_t>> ids, texts;
    for (auto &e : entries) {
        ids.push_back({static_cast<uint32_t>(e.first.size()), strings + static_cast<uint32_t>(blob.size())});
        blob += e.first + '\0';
    }
    for (auto &e : entries) {
        texts.push_back({static_cast<uint32_t>(e.second.size()), strings + static_cast<uint32_t>(blob.size())});
        blob += e.second + '\0';
    }
    for (auto &p : ids) word(p.first), word(p.second);
    for (auto &p : texts) word(p.first), word(p.second);
    return out + blob;
}

const std::string kFinnishHeader =
    "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n";
// Three forms, as Polish counts: one, a few, many.
const std::string kPolishHeader =
    "Content-Type: text/plain; charset=UTF-8\n"
    "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";

std::string finnish(bool big_endian = false) {
    return mo_bytes({{"", kFinnishHeader},
                     {"Pawn shop", "Panttilainaamo"},
                     {std::string("door") + '\4' + "Open", "Auki"},
                     {std::string("%d note") + '\0' + "%d notes", std::string("%d seteli") + '\0' + "%d seteliä"},
                     {std::string("bag") + '\4' + "%d bottle" + '\0' + "%d bottles",
                      std::string("%d pullo") + '\0' + "%d pulloa"},
                     {"Untranslated", ""}},
                    big_endian);
}

class Tr : public ::testing::Test {
protected:
    void TearDown() override { lang::use_english(); }
};

TEST_F(Tr, EnglishUntilACatalogueIsLoaded) {
    const char *id = "Pawn shop";
    EXPECT_EQ(tr(id), id);  // the very text handed in, not a copy
    EXPECT_STREQ(trc("door", "Open"), "Open");
    EXPECT_STREQ(trn("%d note", "%d notes", 1), "%d note");
    EXPECT_STREQ(trn("%d note", "%d notes", 0), "%d notes");
    EXPECT_STREQ(trnc("bag", "%d bottle", "%d bottles", 7), "%d bottles");
}

TEST_F(Tr, FindsTextsContextsAndPluralsInBothByteOrders) {
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ASSERT_TRUE(lang::use_catalogue(finnish(big)));
        EXPECT_STREQ(tr("Pawn shop"), "Panttilainaamo");
        EXPECT_STREQ(trc("door", "Open"), "Auki");
        EXPECT_STREQ(tr("Open"), "Open");  // without its context it is another text
        EXPECT_STREQ(trn("%d note", "%d notes", 1), "%d seteli");
        EXPECT_STREQ(trn("%d note", "%d notes", 2), "%d seteliä");
        EXPECT_STREQ(trn("%d note", "%d notes", 0), "%d seteliä");
        EXPECT_STREQ(trnc("bag", "%d bottle", "%d bottles", 1), "%d pullo");
        EXPECT_STREQ(trnc("bag", "%d bottle", "%d bottles", 5), "%d pulloa");
        EXPECT_STREQ(tr("Untranslated"), "Untranslated");  // an empty translation is none
        EXPECT_STREQ(tr("Not in it"), "Not in it");
    }
}

TEST_F(Tr, CountsByTheCataloguesOwnRule) {
    ASSERT_TRUE(lang::use_catalogue(mo_bytes(
        {{"", kPolishHeader},
         {std::string("%d bottle") + '\0' + "%d bottles",
          std::string("%d butelka") + '\0' + "%d butelki" + '\0' + "%d butelek"}})));
    struct Case {
        unsigned long n;
        const char *form;
    } cases[] = {{1, "%d butelka"},  {2, "%d butelki"},  {4, "%d butelki"},   {5, "%d butelek"},
                 {12, "%d butelek"}, {22, "%d butelki"}, {112, "%d butelek"}, {0, "%d butelek"}};
    for (const Case &c : cases) EXPECT_STREQ(trn("%d bottle", "%d bottles", c.n), c.form) << "n = " << c.n;
}

TEST_F(Tr, ABrokenCatalogueIsRefusedAndTheOneInUseKept) {
    ASSERT_TRUE(lang::use_catalogue(finnish()));
    std::string good = finnish();
    std::string bad_magic = good;
    bad_magic[0] = 'X';
    std::string offset_past_end = good;
    offset_past_end[12] = '\x7f';  // the originals' table far past the end
    std::string cut = good.substr(0, good.size() - 3);  // the last text loses its end
    for (const std::string &bytes : {std::string(), good.substr(0, 20), bad_magic, offset_past_end, cut}) {
        EXPECT_FALSE(lang::use_catalogue(bytes));
        EXPECT_STREQ(tr("Pawn shop"), "Panttilainaamo");
    }
}

// A reason handed up from the files' code: ours in the language, the
// details in parentheses and the system's own words as they are.
TEST_F(Tr, AReasonHandedUpIsSaidInTheLanguageItsDetailsAsTheyAre) {
    ASSERT_TRUE(lang::use_catalogue(mo_bytes({{"", kFinnishHeader},
                                              {"damaged", "vioittunut"},
                                              {"it is read-only", "se on vain luku -tilassa"}})));
    struct Case {
        const char *why, *said;
    } cases[] = {
        {"it is read-only", "se on vain luku -tilassa"},
        {"damaged", "vioittunut"},
        {"damaged (money out of range)", "vioittunut (money out of range)"},
        {"damaged (money", "damaged (money"},          // no details: not ours
        {"cut short (3 of 9 bytes)", "cut short (3 of 9 bytes)"},  // not in the catalogue
        {"Permission denied", "Permission denied"},    // the system's
        {"", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(tr_reason(c.why), c.said) << c.why;
    lang::use_english();
    EXPECT_EQ(tr_reason("damaged (money out of range)"), "damaged (money out of range)");
}

TEST_F(Tr, ATextHandedOutSurvivesAChangeOfLanguage) {
    ASSERT_TRUE(lang::use_catalogue(finnish()));
    const char *kept = tr("Pawn shop");
    ASSERT_TRUE(lang::use_catalogue(mo_bytes({{"", kFinnishHeader}, {"Pawn shop", "Pantbank"}})));
    EXPECT_STREQ(tr("Pawn shop"), "Pantbank");
    EXPECT_STREQ(kept, "Panttilainaamo");
    lang::use_english();
    EXPECT_STREQ(tr("Pawn shop"), "Pawn shop");
}

}  // namespace
