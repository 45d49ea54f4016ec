// The words a player reads, in his language. English is the game's own
// language: every text is written in English in the sources, and tr() gives
// that English back until a catalogue of another language is loaded
// (lang::use_catalogue), then that language's words where it has them.
// No SDL here: the art program draws its texts through these too.
//
//   tr("Pawn shop")                            a text
//   trc("door", "Open")                        a text whose English word has
//                                              another meaning elsewhere
//   trn("%d note", "%d notes", n)              a text that says a count
//   trnc("bag", "%d bottle", "%d bottles", n)  both
//   N_("Pawn shop")                            marks a text in a table for the
//                                              catalogue; tr() it where it is shown
//   NC_("sign", "PAWN")                        the same with a context; trc() it
//
// The catalogue's texts are found by xgettext with the keywords
//   --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 --keyword=trnc:1c,2,3
//   --keyword=N_ --keyword=NC_:1c,2
// A comment beginning "TRANSLATORS:" just above a text goes to the
// translators with it (say how many pixels the text may take).
#pragma once

#include <string>

const char *tr(const char *msgid);
const char *trc(const char *context, const char *msgid);
const char *trn(const char *singular, const char *plural, unsigned long n);
const char *trnc(const char *context, const char *singular, const char *plural, unsigned long n);
#define N_(text) text
#define NC_(context, text) text

// A reason handed up by another part of the game (why a file could not be
// read, written or moved), in the player's words: the whole reason where
// the catalogue has it, else its words before a parenthesis, the details
// in it (a value's name, numbers) kept as they are. A reason of the
// system's own (strerror's) comes back as the system gives it. Reasons are
// written in English where they arise, marked N_(), and go to the logs so.
std::string tr_reason(const std::string &why);

namespace lang {

// A catalogue in the .mo form msgfmt writes (either byte order). false, and
// the one in use kept, when the bytes are not one. Its plural rule is read
// from its header (Plural-Forms); without one, n != 1.
bool use_catalogue(const std::string &mo_bytes);
// Back to English.
void use_english();
// The number of texts the catalogue in use translates (0 in English).
size_t catalogue_size();

}  // namespace lang
