// kerbwick-art: draws every picture of the game into a folder.
//   kerbwick-art <gfx folder> <DejaVuSans.ttf>
//   kerbwick-art --lang CODE <CODE.mo> <gfx/CODE folder> <DejaVuSans.ttf>
//                                    the pictures that hold words, in the
//                                    language of that catalogue
//   kerbwick-art --icon SIZE FILE    the game's icon at SIZE x SIZE (a
//                                    multiple of 16), for the web page
#include "fonts.h"
#include "panel.h"
#include "people.h"
#include "pictures.h"

#include "tables/tr.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <string>

using namespace art;

int main(int argc, char **argv) {
    if (argc == 4 && std::string(argv[1]) == "--icon") {
        int size = std::atoi(argv[2]);
        if (size < 16 || size > 1024 || size % 16 != 0) {
            std::printf("an icon's size is a multiple of 16 up to 1024, not %s\n", argv[2]);
            return 2;
        }
        if (make_icon(size).save(argv[3])) return 0;
        std::printf("cannot write %s\n", argv[3]);
        return 1;
    }
    bool words_only = false;
    if (argc == 6 && std::string(argv[1]) == "--lang") {
        std::ifstream in(argv[3], std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (!in || !lang::use_catalogue(bytes.str())) {
            std::printf("cannot read the catalogue %s\n", argv[3]);
            return 1;
        }
        words_only = true;
        argc -= 3;
        argv += 3;
    }
    if (argc != 3) {
        std::printf("usage: %s [--lang CODE <CODE.mo>] <gfx folder> <font.ttf>\n", argv[0]);
        return 2;
    }
    std::string fault = drawers_fault();
    if (!fault.empty()) {
        std::printf("the picture table and the drawings disagree: %s\n", fault.c_str());
        return 1;
    }
    std::string dir = argv[1];
    Fonts fonts(argv[2]);
    Image player = make_player_sheet();
    Drawing d{fonts, player};
    int failures = 0;
    for (const PictureRow &row : kPictureTable) {
        if (words_only && !holds_words(row.id)) continue;
        std::string path = dir + "/" + row.file;
        if (!drawer_of(row.id)->draw(d).save(path)) {
            std::printf("cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
