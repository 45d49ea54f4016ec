#!/usr/bin/env python3
# Seals a web folder: writes into its page script the length and SHA-256 of
# the game's three files (kerbwick.js, .wasm, .data), which the page checks
# before it starts them, and into its worker the same for every file the
# game starts with, which the worker checks before it keeps a version.
#   scripts/web-seal.py TEMPLATES FOLDER GAME_VERSION
# TEMPLATES holds page.js and sw.js as written (src/platform/web); FOLDER
# the other files, built. The version is the game's and a digest of the list.
import hashlib, json, os, sys

GAME = ["kerbwick.js", "kerbwick.wasm", "kerbwick.data"]
KEPT = ["index.html", "page.js", "kerbwick.js", "kerbwick.wasm", "kerbwick.data", "manifest.webmanifest",
        "icon.png", "icon-192.png", "icon-512.png"]


def listing(folder, names):
    out = {}
    for n in names:
        data = open(os.path.join(folder, n), "rb").read()
        out[n] = [len(data), hashlib.sha256(data).hexdigest()]
    return out


def version(game_version, files):
    return game_version + "-" + hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:12]


def fill(template, version_text, files, marker):
    text = open(template).read()
    for needle in ("@VERSION@", marker):
        if needle not in text:
            sys.exit(f"web-seal: {template} holds no {needle}")
    return text.replace("@VERSION@", version_text).replace(marker, json.dumps(files, sort_keys=True))


def main():
    templates, folder, game_version = sys.argv[1:4]
    game = listing(folder, GAME)
    page = fill(os.path.join(templates, "page.js"), version(game_version, game), game, "/*@GAME_FILES@*/null")
    open(os.path.join(folder, "page.js"), "w").write(page)
    kept = listing(folder, KEPT)
    worker = fill(os.path.join(templates, "sw.js"), version(game_version, kept), kept, "/*@FILES@*/{}")
    open(os.path.join(folder, "sw.js"), "w").write(worker)


main()
