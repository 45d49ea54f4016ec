// The languages the game speaks: English, its own, written in the sources,
// and one catalogue for each other language built with it
// (locale/<code>.mo under the game's data, from po/<code>.po). The language
// chosen changes only what the player reads: no rule reads it, and a
// recorded game plays the same in every language.
#pragma once

#include <string>
#include <vector>

extern const char ENGLISH[];  // "en"

// The languages built with the game, English first ("en", "fi", "sv").
std::vector<std::string> game_languages();

// The language a system's name for one means: "fi_FI.UTF-8", "fi-FI",
// "FI" and "fi" are all "fi"; "" for a name that is none.
std::string language_code(const std::string &system_name);

// The first of `wished` (most wanted first, as the system names them) that is
// one of `spoken`; English when none is.
std::string choose_language(const std::vector<std::string> &wished, const std::vector<std::string> &spoken);

// The language to speak when nothing else is said: the system's, if the game
// speaks it, else English.
std::string system_language();

// Speaks `code` from now on: reads its catalogue from the game's data.
// English needs none. A language the game does not speak, or a catalogue that
// cannot be read (said in one line), leaves the game in English: false.
bool use_language(const std::string &code);

// The language spoken now ("en" until use_language says otherwise).
const std::string &current_language();

// A language's own name for itself ("suomi", "svenska"), read from its
// catalogue; English is "English".
std::string language_name(const std::string &code);

// Where a picture of the game's data is in the language spoken: under
// gfx/<code>/ when the art program drew one for it (a picture that holds
// words), else the picture itself. `path` is "gfx/name.png".
std::string picture_in_language(const std::string &path);
