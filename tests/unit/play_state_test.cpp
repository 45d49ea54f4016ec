// The replays check the play state's fields after every 50th pass: the list
// they check (shell/fields.cpp) must be the whole play state and nothing
// else. A field added to PlayState and not to the list would go unchecked; a
// picture or a cache of the panel in the list would make replays depend on
// how things are drawn.
#include "shell/fields.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// The member names of `struct NAME { ... };` in a header, read from its text.
std::set<std::string> members_of(const std::string &path, const std::string &name) {
    std::ifstream in(path);
    std::string text, line;
    while (std::getline(in, line)) {
        size_t comment = line.find("//");
        if (comment != std::string::npos) line.resize(comment);
        text += line + "\n";
    }
    std::set<std::string> out;
    size_t start = text.find("struct " + name + " {");
    if (start == std::string::npos) return out;
    size_t open = text.find('{', start);
    int depth = 0;
    size_t close = open;
    for (; close < text.size(); ++close) {
        if (text[close] == '{') ++depth;
        if (text[close] == '}' && --depth == 0) break;
    }
    std::string body = text.substr(open + 1, close - open - 1);
    // Declarations end with ';' at the struct's own depth.
    std::string decl;
    depth = 0;
    for (char c : body) {
        if (c == '{') ++depth;
        if (c == '}') --depth;
        if (c == ';' && depth == 0) {
            std::string head = decl.substr(0, decl.find('='));
            head = head.substr(0, head.find('['));
            size_t end = head.find_last_not_of(" \t\n");
            if (end != std::string::npos) {
                size_t begin = end;
                while (begin > 0 && (std::isalnum(static_cast<unsigned char>(head[begin - 1])) || head[begin - 1] == '_'))
                    --begin;
                out.insert(head.substr(begin, end - begin + 1));
            }
            decl.clear();
        } else {
            decl += c;
        }
    }
    return out;
}

// "coin_rect[2].x" -> "coin_rect"
std::string base_of(const std::string &field) { return field.substr(0, field.find_first_of("[.")); }

TEST(PlayState, TheReplaysCheckEveryFieldOfThePlayStateAndNothingElse) {
    std::set<std::string> declared = members_of(KERBWICK_SOURCE_DIR "/src/shell/game_state.h", "PlayState");
    ASSERT_GT(declared.size(), 50u) << "the play state's declaration was not found";
    std::set<std::string> listed;
    for (const std::string &f : play_field_names()) listed.insert(base_of(f));
    for (const std::string &m : declared) EXPECT_TRUE(listed.count(m)) << m << " is not in the replays' list";
    for (const std::string &f : listed) EXPECT_TRUE(declared.count(f)) << f << " is listed but not a play field";
}

TEST(PlayState, EveryListedFieldLiesInThePlayStateAndTheOthersOutside) {
    static GameState g;
    const char *play = reinterpret_cast<const char *>(static_cast<PlayState *>(&g));
    auto inside = [&](const FieldRef &f) {
        const char *p = static_cast<const char *>(f.ptr);
        return p >= play && p < play + sizeof(PlayState);
    };
    std::set<std::string> seen;
    for (const std::string &name : play_field_names()) {
        FieldRef f = find_field(g, name.c_str());
        ASSERT_NE(f.type, FieldRef::NONE) << name;
        EXPECT_TRUE(inside(f)) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
    }
    for (const std::string &name : other_field_names()) {
        FieldRef f = find_field(g, name.c_str());
        ASSERT_NE(f.type, FieldRef::NONE) << name;
        EXPECT_FALSE(inside(f)) << name;
        EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
    }
}

TEST(PlayState, TheClocksTextIsReadAndComparedAsItsDigits) {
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

}  // namespace
