// The field table (record/fields.cpp): the replays check its play rows after
// every 50th pass and the saves keep them, so they must be the whole play
// state and nothing else. A field added to PlayState and not to the table
// would go unchecked and unsaved; a row that misses its field would read
// another's bytes.
#include "record/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

size_t alignment(FieldType t) {
    switch (t) {
    case FieldType::I16:
    case FieldType::U16: return 2;
    case FieldType::TEXT: return 1;
    default: return 4;
    }
}

size_t round_up(size_t at, size_t align) { return (at + align - 1) / align * align; }

TEST(FieldTable, ThePlayRowsCoverThePlayStateByteForByte) {
    std::vector<const Field *> rows;
    for (const Field &f : play_fields()) rows.push_back(&f);
    for (const Field &f : field_table()) {
        if (f.holder == Holder::PLAY) {
            EXPECT_TRUE(std::count(rows.begin(), rows.end(), &f)) << f.name << " after the other rows";
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Field *a, const Field *b) { return a->offset < b->offset; });
    // Each field starts where the one before ends, but for the padding its
    // alignment needs: a member no row names would leave a gap.
    size_t end = 0;
    for (const Field *f : rows) {
        EXPECT_EQ(f->offset, round_up(end, alignment(f->type))) << f->name << " does not follow the field before it";
        end = f->offset + f->size;
    }
    EXPECT_EQ(round_up(end, alignof(PlayState)), sizeof(PlayState)) << "the play state goes on after its last row";
}

TEST(FieldTable, EveryNameLeadsToItsOwnRowAndField) {
    static GameState g;
    std::set<std::string> seen;
    for (const Field &f : field_table()) {
        EXPECT_TRUE(seen.insert(f.name).second) << f.name << " twice";
        EXPECT_EQ(field_named(f.name), &f) << f.name;
        FieldRef r = find_field(g, f.name);
        EXPECT_EQ(r.ptr, field_in(g, f).ptr) << f.name;
        EXPECT_NE(r.type, FieldType::NONE) << f.name;
        EXPECT_LE(f.lo, f.hi) << f.name;
        if (f.type != FieldType::TEXT) {
            EXPECT_TRUE(fits_type(f, f.lo) && fits_type(f, f.hi)) << f.name << "'s range goes beyond its type";
        }
    }
    // The play rows of a play state alone are those of the whole record.
    for (const Field &f : play_fields())
        EXPECT_EQ(static_cast<char *>(field_in(static_cast<PlayState &>(g), f).ptr), static_cast<char *>(field_in(g, f).ptr)) << f.name;
    EXPECT_EQ(field_named("coin_rect[6].x"), nullptr);
    EXPECT_EQ(field_named("player_x.x"), nullptr);
    EXPECT_EQ(find_field(g, "nothing").type, FieldType::NONE);
}

TEST(FieldTable, TheClocksTextIsReadAndComparedAsItsDigits) {
    GameState g;
    FieldRef f = find_field(g, "hour_text");
    int64_t empty = f.raw();
    f.set(23);
    EXPECT_STREQ(g.hour_text, "23");
    EXPECT_EQ(f.get(), 23);
    int64_t twenty_three = f.raw();
    EXPECT_NE(twenty_three, empty);
    g.hour_text[0] = '\0';  // the 3 is still there, after the end
    EXPECT_EQ(f.raw(), empty) << "bytes after the end do not count";
    f.set(2);
    EXPECT_NE(f.raw(), twenty_three);
    EXPECT_NE(f.raw(), empty);
}

TEST(FieldTable, ATextIsInRangeByTheNumberItsDigitsSpell) {
    const Field &hour = *field_named("hour_text");
    struct Case {
        const char *text;
        bool ok;
    } cases[] = {
        {"", true}, {"0", true}, {"23", true}, {"24", false}, {"-1", false},
        {"7a", false}, {"-", false}, {" 7", false}, {"123456789", false},
    };
    for (const Case &c : cases) {
        char buffer[sizeof(PlayState::hour_text)] = {0};
        snprintf(buffer, sizeof buffer, "%s", c.text);
        EXPECT_EQ(text_in_range(hour, buffer, sizeof buffer), c.ok) << '"' << c.text << '"';
    }
    char full[sizeof(PlayState::hour_text)];
    memset(full, '1', sizeof full);
    EXPECT_FALSE(text_in_range(hour, full, sizeof full)) << "a text with no end";
}

}  // namespace
