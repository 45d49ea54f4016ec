/*
 * Words a holding as one phrase, the dollars first, then notes and coins where above zero.
 */
#include "tables/money_words.h"

#include "tables/tr.h"

#include <cstdio>

namespace {

std::string grouped_dollars(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234 gets it at i = 1,
        // while 123 gets none in front.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return (n < 0 ? "-$" : "$") + out;
}

std::string counted(const char *one, const char *many, long long n) {
    char out[64];
    // The wording trn returns is itself the format, so a translation must keep its %d.
    snprintf(out, sizeof out, trn(one, many, static_cast<unsigned long>(n)), static_cast<int>(n));
    return out;
}

}  // namespace

std::string money_words(long long money, long long notes, long long coins) {
    std::string parts[3] = {grouped_dollars(money)};
    int count = 1;
    // TRANSLATORS: beside the money, as in "$12 and 5 notes"
    if (notes > 0) parts[count++] = counted("%d note", "%d notes", notes);
    // TRANSLATORS: beside the money, as in "$12, 5 notes and 3 coins"
    if (coins > 0) parts[count++] = counted("%d coin", "%d coins", coins);
    if (count == 1) return parts[0];
    // Parts are packed, so parts[1] may be coins when there are no notes.
    if (count == 2) return parts[0] + tr(" and ") + parts[1];
    return parts[0] + tr(", ") + parts[1] + tr(" and ") + parts[2];
}
