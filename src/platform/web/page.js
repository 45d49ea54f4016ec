// The game's page: fits the canvas to the screen, gives a touch screen an
// on-screen pad, keeps the saved games in the browser's storage, and says
// plainly why whenever the game cannot start or a replay cannot be read.
"use strict";
// One block: its names stay out of the game's own script's.
{
  // ---- Every word the page shows -------------------------------------------
  // Written here in English. The build puts each other language's words in
  // CATALOGUES (scripts/web-seal.py, out of po/<code>.po, the game's own
  // catalogues), and the page speaks the language the game speaks.
  // N_() marks a text, NC_() one with a context, NN_(i, one, many) one said
  // with a count: the i-th of what is put in. {0}, {1}: what is put in.
  // index.html holds no words of its own: its elements name their text here
  // (data-text, data-title, data-label). The page's bar and its buttons are
  // in a 14 px DejaVu Sans; on a phone held upright the bar, opened from the
  // pad's menu key, is 340 px wide inside.
  const N_ = function (id) { return { id: id }; };
  const NC_ = function (context, id) { return { context: context, id: id }; };
  const NN_ = function (count, id, plural) { return { id: id, plural: plural, count: count }; };
  const TEXTS = {
    // TRANSLATORS: the page's line while the game's files come, over the bar of progress
    loading: N_("Loading\u2026"),
    // TRANSLATORS: the page's line of keys under the game (wide windows only; it wraps
    // between the groups, which " · " parts). Keep each key in <b>…</b> as it is (the game
    // reads these keys); only the words between change.
    keys: N_("<b>\u2190</b> <b>\u2192</b> walk \u00b7 <b>\u2191</b> door \u00b7 <b>\u2193</b> pick up \u00b7 "
      + "<b>P</b> pause \u00b7 <b>F1</b> help \u00b7 <b>Enter</b>/<b>N</b> new game \u00b7 <b>C</b> continue \u00b7 "
      + "<b>M</b> map \u00b7 <b>Y</b>/<b>N</b> answer \u00b7 <b>Esc</b> quit \u00b7 <b>F11</b> full screen"),
    // TRANSLATORS: a button of the page's bar; at most 300 px (14 px font)
    fullscreen: N_("Full screen"),
    // TRANSLATORS: a button of the page's bar: saves the recording of the game being played
    // as a file; at most 300 px (14 px font)
    replayDownload: N_("Replay of this game"),
    // TRANSLATORS: the tip shown over the button "Replay of this game"
    replayDownloadTitle: N_("The replay of this game, for a bug report"),
    // TRANSLATORS: a button of the page's bar: the saved games as files on the player's
    // computer; at most 300 px (14 px font)
    savesDown: N_("Download saves"),
    // TRANSLATORS: the tip shown over the button "Download saves"
    savesDownTitle: N_("A copy of the saved games, as files"),
    // TRANSLATORS: a button of the page's bar: saved games read in from files; at most 300 px (14 px font)
    savesUp: N_("Upload saves"),
    // TRANSLATORS: the tip shown over the button "Upload saves"
    savesUpTitle: N_("Saved games from a file"),
    // TRANSLATORS: the touch screen's keys beside the game, as a screen reader names them
    pad: NC_("read aloud", "on-screen keys"),
    // TRANSLATORS: the pad's keys on a touch screen, as a screen reader names them
    // (each key shows its arrow or letter, which stays)
    padUp: NC_("read aloud", "Up: door"),
    // TRANSLATORS: the pad's left arrow, as a screen reader names it
    padLeft: NC_("read aloud", "Left"),
    // TRANSLATORS: the pad's right arrow, as a screen reader names it
    padRight: NC_("read aloud", "Right"),
    // TRANSLATORS: the pad's down arrow, as a screen reader names it
    padDown: NC_("read aloud", "Down: pick up"),
    // TRANSLATORS: the pad's C key, as a screen reader names it (C stays)
    padContinue: NC_("read aloud", "C: continue"),
    // TRANSLATORS: the pad's M key, as a screen reader names it (M stays)
    padMap: NC_("read aloud", "M: map"),
    // TRANSLATORS: the pad's key that opens the page's bar, as a screen reader names it
    padMenu: NC_("read aloud", "menu"),
    // TRANSLATORS: the button under "The game has ended.": the page loads again with a new game
    again: N_("Play again"),
    // TRANSLATORS: the button under a fault of the page: it loads the game's files again
    retry: N_("Try again"),
    // TRANSLATORS: the page's question's buttons ("End this game?"); at most 140 px each (14 px font)
    yes: NC_("answer", "Yes"),
    // TRANSLATORS: the page's question's buttons ("End this game?"); at most 140 px each (14 px font)
    no: NC_("answer", "No"),
    // TRANSLATORS: the button that closes the page's note; at most 140 px (14 px font)
    ok: N_("OK"),
    // TRANSLATORS: the page's note when the site has a newer version of the game
    updateReady: N_("A new version of the game is ready."),
    // TRANSLATORS: the button under "A new version of the game is ready.": the page starts the
    // new version now; at most 140 px (14 px font)
    updateNow: N_("Start it"),
    // TRANSLATORS: the button under "A new version of the game is ready.": not now; at most 140 px
    updateLater: N_("Later"),
    // TRANSLATORS: over the whole page while a file is dragged over it (20 px font)
    drop: N_("Drop a replay (.kwr) to watch it"),
    // TRANSLATORS: the page's fault, in a red box; {0} is one of the reasons below (or the browser's words)
    cannotGoOn: N_("The game cannot go on: {0}"),
    // TRANSLATORS: the page's note when the game has ended and none is kept
    gameEnded: N_("The game has ended."),
    // TRANSLATORS: the page's note when the player left a game that is kept (C is the key)
    gameEndedKept: N_("The game has ended. It is kept: C on the title continues it."),
    // TRANSLATORS: the page's note after a replay was watched to its end
    replayEnded: N_("The replay has ended."),
    // TRANSLATORS: the page's question when the pad's Esc is pressed in a game (C is the key)
    askEnd: N_("End this game? It is kept: C on the title continues it."),
    // TRANSLATORS: the page's question when the pad's Esc is pressed on the title screen
    askLeave: N_("Leave the game?"),
    // TRANSLATORS: the page's question when a replay file is dropped on it; {0} the file's name
    askWatch: N_("Leave this game to watch {0}? It is kept: C on the title continues it."),
    // TRANSLATORS: the page's note; {0} the name of the file dropped on it
    dropTooBig: N_("{0} is over 16 MB: no replay of this game is that big."),
    // TRANSLATORS: the page's note; {0} the browser's reason
    dropNotKept: N_("That replay could not be kept for the reload: {0}"),
    // TRANSLATORS: a reason after "The game cannot go on: "
    noDroppedReplay: N_("no dropped replay is kept in this browser"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} the replay's address
    replayOtherSite: N_("the replay {0} is not a file of this site (only this site's replays are played)"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} the replay's address
    replayNotFound: N_("the replay {0} was not found (404)"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} the replay's address, {1} the browser's reason
    replayNotFetched: N_("the replay {0} could not be fetched: {1}"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} one of the game's files
    // (kerbwick.wasm), {1} the bytes that came, {2} the bytes it has
    fileCut: NN_(2, "{0} came short ({1} of {2} byte): cut, or another version's; the site may be in the middle of an update",
      "{0} came short ({1} of {2} bytes): cut, or another version's; the site may be in the middle of an update"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} one of the game's files (kerbwick.data)
    fileOther: N_("{0} is not the file this version of the page was built with (another version's, or damaged): "
      + "the site may be in the middle of an update"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} one of the game's files (kerbwick.data)
    fileStalled: N_("{0} stopped coming: nothing arrived for 20 seconds"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} one of the game's files, {1} the
    // server's answer ("404 Not Found")
    fileHttp: N_("{0} could not be fetched: {1}"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} one of the game's files, {1} the browser's reason
    fileNetwork: N_("{0} could not be fetched (no network?): {1}"),
    // TRANSLATORS: a reason after "The game cannot go on: "
    scriptFailed: N_("a script failed"),
    // TRANSLATORS: a reason after "The game cannot go on: "; {0} the browser's reason
    gameStopped: N_("the game stopped: {0}"),
    // TRANSLATORS: the page's note; {0} the game's own last words
    gameNotStarted: N_("The game could not start: {0}"),
    // TRANSLATORS: the page's note; {0} the picture's file and the reason
    pictureBad: N_("A picture of the game could not be read ({0}); the game goes on without it."),
    // TRANSLATORS: the page's line in its bar about the saved games (it wraps; 46 letters a line at most)
    savesKept: N_("Saved games are kept in this browser (it agreed to keep them). Download them to keep a copy."),
    // TRANSLATORS: the page's line in its bar about the saved games (it wraps; 46 letters a line at most)
    savesMayGo: N_("Saved games are kept in this browser, which may delete a site's data when space runs short "
      + "or when you clear it. Download them to keep a copy."),
    // TRANSLATORS: the page's line in its bar about the saved games
    savesNone: N_("This browser keeps no saved games: a reload loses the game."),
    // TRANSLATORS: the page's line in its bar; {0} the browser's reason
    savesUnreadable: N_("The saved games could not be read from the browser's storage ({0}): this game is not kept."),
    // TRANSLATORS: the page's line in its bar; {0} the browser's reason
    savesUnwritten: N_("The saved games could not be written to the browser's storage: {0}"),
    // TRANSLATORS: the page's line in its bar, after "Download saves" with nothing to download
    savesNoneYet: N_("There is no saved game yet."),
    // TRANSLATORS: the page's note, after "Upload saves" while the game is still loading
    savesNotReady: N_("The saved games are not loaded yet."),
    // TRANSLATORS: a line of the page's note after "Upload saves"; {0} the file's name
    uploadKept: N_("{0}: kept"),
    // TRANSLATORS: a line of the page's note after "Upload saves"; {0} the file's name
    uploadKeptEnded: N_("{0}: kept (a lost game, shown in the list of kept games)"),
    // TRANSLATORS: a line of the page's note after "Upload saves"; {0} the file's name
    uploadSame: N_("{0}: that game is here already, kept as it is"),
    // TRANSLATORS: a line of the page's note after "Upload saves"; {0} the file's name, {1} one of
    // the two reasons below or the game's own reason
    uploadRefused: N_("{0}: not kept, {1}"),
    // TRANSLATORS: a reason after "{0}: not kept, "
    uploadTooBig: N_("it is over 1 MB (no saved game is that big)"),
    // TRANSLATORS: a reason after "{0}: not kept, "; {0} the browser's reason
    uploadUnreadable: N_("it could not be read: {0}"),
    // TRANSLATORS: the last line of the page's note after "Upload saves" kept a game
    uploadAfter: N_("The title offers the newest kept game after a reload."),
    // TRANSLATORS: the page's note when two tabs took the same kept game at once
    heldTwice: N_("This game was opened in another tab at the same moment: play it in one of them only."),
  };
  // The other languages' words: code -> { plural(n): which form, texts: {
  // [context + "\u0004" +] English: its words, or [forms] for a count } }.
  const CATALOGUES = /*@CATALOGUES@*/{};
  let speaking = "en";
  // The words of TEXTS[key] in `code`; English where the catalogue has none.
  function words(code, key, n) {
    const t = TEXTS[key], c = code === "en" ? null : CATALOGUES[code];
    const found = c ? c.texts[(t.context ? t.context + "\u0004" : "") + t.id] : undefined;
    if (!t.plural) return found || t.id;
    if (found && found[c.plural(n)]) return found[c.plural(n)];
    return n === 1 ? t.id : t.plural;
  }
  // What is put in may be a text itself, said later: later(key, ...).
  function sayIn(code, key, args) {
    const t = TEXTS[key];
    const put = args.map(function (a) { return typeof a === "function" ? a(code) : a; });
    return words(code, key, t.plural ? Number(put[t.count]) : 0)
      .replace(/\{(\d)\}/g, function (_, i) { return String(put[Number(i)]); });
  }
  const say = function (key) { return sayIn(speaking, key, Array.prototype.slice.call(arguments, 1)); };
  const later = function (key) {
    const args = Array.prototype.slice.call(arguments, 1);
    return function (code) { return sayIn(code || speaking, key, args); };
  };
  // An element showing a text the page says, said again when the language
  // changes: put(element, key, ...) or put(element, later(...)).
  const shown = new Map();
  function put(el, key) {
    const text = typeof key === "function" ? key : later.apply(null, Array.prototype.slice.call(arguments, 1));
    shown.set(el, text);
    el.textContent = text(speaking);
  }
  // The keys' line: each key with its words (between " \u00b7 ") kept on
  // one line; its <b>…</b> made into elements, everything else text.
  function setKeys(el, text) {
    el.textContent = "";
    text.split(" \u00b7 ").forEach(function (group, i) {
      if (i) el.appendChild(document.createTextNode(" \u00b7 "));
      const span = document.createElement("span");
      group.split(/(<b>[^<]*<\/b>)/).forEach(function (part) {
        const m = part.match(/^<b>([^<]*)<\/b>$/);
        if (!m) { if (part) span.appendChild(document.createTextNode(part)); return; }
        const b = document.createElement("b");
        b.textContent = m[1];
        span.appendChild(b);
      });
      el.appendChild(span);
    });
  }
  function speak(code) {
    speaking = code === "en" || CATALOGUES[code] ? code : "en";
    document.documentElement.lang = speaking;
    document.querySelectorAll("[data-text]").forEach(function (e) {
      if (e.dataset.text === "keys") setKeys(e, say("keys"));
      else e.textContent = say(e.dataset.text);
    });
    document.querySelectorAll("[data-title]").forEach(function (e) { e.title = say(e.dataset.title); });
    document.querySelectorAll("[data-label]").forEach(function (e) { e.setAttribute("aria-label", say(e.dataset.label)); });
    shown.forEach(function (text, el) {
      if (!el.isConnected) { shown.delete(el); return; }
      el.textContent = text(speaking);
    });
  }
  // ---- The language -------------------------------------------------------
  // The game tells the page the language it speaks (Module.onLanguage) as it
  // starts and whenever its options change it: --lang's, the options
  // screen's (the settings file's [window] language), else the browser's
  // (navigator.languages: its first that the game speaks), else English;
  // English in classic mode. Until the game speaks the page guesses as the
  // game will choose: the browser's, or the language the game spoke last
  // time where that was not the browser's (the player chose it; this
  // browser keeps it for the page, in localStorage).
  const LANGUAGES = ["en"].concat(Object.keys(CATALOGUES));
  // As the game reads a system's name of one: "fi-FI", "fi_FI.UTF-8", "FI" are "fi".
  function languageCode(name) {
    const m = String(name).match(/^([A-Za-z]{2,3})(?:[-_.@]|$)/);
    return m ? m[1].toLowerCase() : "";
  }
  function browserLanguage() {
    let wished = [];
    try { wished = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""]; }
    catch (e) { /* none said */ }
    for (let i = 0; i < wished.length; ++i) {
      const code = languageCode(wished[i]);
      if (LANGUAGES.indexOf(code) >= 0) return code;
    }
    return "en";
  }
  const CHOSEN = "kerbwick-language";
  function lastChosen() {
    try { return localStorage.getItem(CHOSEN); } catch (e) { return null; }
  }
  function gameSpeaks(code) {
    try {
      if (code === browserLanguage()) localStorage.removeItem(CHOSEN);
      else localStorage.setItem(CHOSEN, code);
    } catch (e) { /* no storage: the next visit guesses the browser's */ }
    document.body.dataset.language = code;
    if (code !== speaking) speak(code);
  }
  speak(LANGUAGES.indexOf(lastChosen()) >= 0 ? lastChosen() : browserLanguage());

  const params = new URLSearchParams(location.search);
  const bare = params.get("bare") === "1";
  const replayUrl = params.get("replay");
  const mode = params.get("mode") === "verify" ? "verify" : params.get("mode") === "timedemo" ? "timedemo" : "play";
  const playing = !replayUrl;  // a game of the player's, not a replay
  const $ = function (id) { return document.getElementById(id); };
  const canvas = $("canvas"), stage = $("stage"), bar = $("bar"), pad = $("pad");
  const statusBox = $("status"), statusText = $("status-text"), progress = document.querySelector("#progress div");
  const GAME_TITLE = "Kerbwick: Rizidaduri";
  const SAVES = "/home/web_user/.local/share/kerbwick";
  const DROP_LIMIT = 16 * 1024 * 1024;  // the game reads replays up to this size
  const SAVE_LIMIT = 1024 * 1024;       // and saves up to this one
  // The game's files as this page was built with them: [length, SHA-256].
  const GAME_FILES = /*@GAME_FILES@*/null;
  const VERSION = "@VERSION@";
  const STALL_MS = 20000;  // a file from which nothing came for so long has stalled
  let started = false;   // the title's first frame was shown
  let ended = false;
  let failed = false;
  if (bare) document.body.classList.add("bare");
  document.body.dataset.version = VERSION;

  // ---- What went wrong, on the page and in a verification's title --------
  function setTitle(text) { document.title = text; }
  // `retry`: the page offers to load again (the files fetched afresh).
  // `reason`: words, or a text said later (later(...)).
  function fail(reason, retry) {
    if (failed) return;
    failed = true;
    const english = typeof reason === "function" ? reason("en") : reason;  // for the machines
    console.error("kerbwick: " + english);
    document.body.dataset.error = english;
    statusBox.className = "error";
    statusBox.style.display = "block";
    put(statusText, "cannotGoOn", reason);
    $("retry").style.display = retry ? "inline-block" : "none";
    if (mode === "verify" && replayUrl) setTitle("verify: error " + english);
  }
  $("retry").addEventListener("click", function () {
    try { sessionStorage.setItem("kerbwick-fresh", "1"); } catch (e) { /* no session storage */ }
    location.reload();
  });
  window.addEventListener("error", function (e) {
    if (!started && !ended) fail(e.message || later("scriptFailed"), true);
  });
  window.addEventListener("unhandledrejection", function (e) {
    if (!started && !ended) fail(e.reason && e.reason.text || String(e.reason && e.reason.message || e.reason), true);
  });

  // ---- The canvas on the screen ------------------------------------------
  // The game draws on #canvas (640x480, hidden but in the bare page); the
  // page shows it on #screen: first enlarged by a whole multiple in the
  // device's pixels, every game pixel the same square, then smoothly to the
  // space ("sharp bilinear"), so that the game fills the window with even
  // pixels, only their edges softened. The multiple is the one just above
  // the space (brought down smoothly): the one below it would be 1 anywhere
  // under twice the game's size, and the picture plainly blurred. With "whole pixels" the second step
  // is left out: the largest whole multiple, crisp. Below 640x480 it is
  // scaled down to fit, never cut. On a touch screen held sideways the pad
  // takes the sides and the game the height; held upright it stands at the
  // top and the pad below.
  const screenCanvas = $("screen");
  const focusTarget = bare ? canvas : screenCanvas;
  // The player's choice, "Whole pixels only" in the options screen: the
  // game's settings file, [window] whole_pixels (read again whenever the
  // game writes its files).
  let wholePixels = false;
  function readWholePixels() {
    let text = "";
    try { text = new TextDecoder().decode(Module.FS.readFile(SAVES + "/settings.ini")); } catch (e) { /* none */ }
    let section = "", whole = false;
    text.split(/\r?\n/).forEach(function (line) {
      const head = line.match(/^\s*\[([^\]]*)\]/);
      if (head) { section = head[1].trim(); return; }
      const m = line.match(/^\s*whole_pixels\s*=\s*(\S+)/);
      if (section === "window" && m) whole = /^(yes|true|on|1)$/i.test(m[1]);
    });
    if (whole !== wholePixels) { wholePixels = whole; layout(); }
    document.body.dataset.wholePixels = wholePixels ? "yes" : "no";
  }
  let screenContext = null, prescale = 0;
  const fineQuery = window.matchMedia("(hover: hover) and (pointer: fine)");
  let gamepadsConnected = 0;
  function countGamepads() {
    let n = 0;
    try {
      const pads = navigator.getGamepads ? navigator.getGamepads() : [];
      for (let i = 0; i < pads.length; ++i) if (pads[i] && pads[i].connected !== false) ++n;
    } catch (e) { /* no gamepads here */ }
    return n;
  }
  // Only where a finger can press it: a touch screen without a mouse.
  function padWanted() { return !bare && !fineQuery.matches && navigator.maxTouchPoints > 0 && gamepadsConnected === 0; }
  function insets() {
    const s = getComputedStyle($("insets"));
    return { top: parseFloat(s.paddingTop) || 0, right: parseFloat(s.paddingRight) || 0,
      bottom: parseFloat(s.paddingBottom) || 0, left: parseFloat(s.paddingLeft) || 0 };
  }
  function ratio() { return window.devicePixelRatio || 1; }
  function scaleFor(w, h) {
    const exact = Math.max(Math.min(w / 640, h / 480), 0.05);
    if (!wholePixels || exact * ratio() < 1) return exact;
    return Math.floor(exact * ratio() + 1e-6) / ratio();  // whole device pixels a game pixel
  }
  // The picture at `scale` CSS pixels a game pixel.
  function showAt(scale) {
    const k = Math.max(1, Math.ceil(scale * ratio() - 1e-3));
    if (k !== prescale) {
      prescale = k;
      screenCanvas.width = 640 * k;
      screenCanvas.height = 480 * k;
      screenContext = screenCanvas.getContext("2d");
    }
    screenContext.imageSmoothingEnabled = false;
    screenCanvas.style.width = 640 * scale + "px";
    screenCanvas.style.height = 480 * scale + "px";
    const even = Math.abs(scale * ratio() - k) < 1e-3;
    screenCanvas.classList.toggle("crisp", even);
    document.body.dataset.prescale = String(k);
  }
  function paint() {
    if (screenContext) screenContext.drawImage(canvas, 0, 0, screenCanvas.width, screenCanvas.height);
    requestAnimationFrame(paint);
  }
  if (!bare) requestAnimationFrame(paint);
  function place(el, left, top, width, height) {
    el.style.left = left + "px";
    el.style.top = top + "px";
    if (width !== undefined) el.style.width = width + "px";
    if (height !== undefined) el.style.height = height + "px";
  }
  // The pad's columns held sideways: the arrows' (3 keys of 54 and their
  // gaps) and the other keys' (2 of 56), each with a margin.
  // A cluster of the pad's keys, as tall as its rows make it.
  function clusterHeight(id) { return $(id).offsetHeight || (id === "arrows" ? 174 : 284); }
  const LEFT_SIDE = 186, RIGHT_SIDE = 130;
  const BELOW = 300;      // the pad's height under the game, held upright
  function layout() {
    const touch = padWanted();
    document.body.classList.toggle("touch", touch);
    if (window.Module) Module.kerbwickTouch = touch;  // the help card names the pad's keys only
    if (bare) return;
    const inset = insets();
    const W = window.innerWidth - inset.left - inset.right;
    const H = window.innerHeight - inset.top - inset.bottom;
    const sideways = W > H;
    document.body.classList.toggle("sideways", touch && sideways);
    document.body.classList.toggle("upright", touch && !sideways);
    let scale, left, top;
    if (document.fullscreenElement === stage) {
      scale = scaleFor(screen.width, screen.height);
      stage.style.cssText = "";
    } else if (!touch) {
      bar.style.width = W + "px";  // its height follows from its width
      const barHeight = bar.offsetHeight || 40;
      scale = scaleFor(W, H - barHeight - 8);
      left = inset.left + (W - 640 * scale) / 2;
      top = inset.top + Math.max(0, (H - barHeight - 480 * scale) / 2);
      place(stage, left, top);
      place(bar, inset.left, top + 480 * scale, W);
      bar.style.height = "";
      bar.style.maxHeight = "";
    } else if (sideways) {
      bar.style.cssText = "";
      scale = scaleFor(W - LEFT_SIDE - RIGHT_SIDE, H);
      left = inset.left + LEFT_SIDE + (W - LEFT_SIDE - RIGHT_SIDE - 640 * scale) / 2;
      top = inset.top + (H - 480 * scale) / 2;
      place(stage, left, top);
      place(pad, inset.left, inset.top, W, H);
      place($("arrows"), 6, Math.max(0, H - clusterHeight("arrows")) / 2);
      place($("buttons"), W - 124, Math.max(0, H - clusterHeight("buttons")) / 2);
    } else {
      bar.style.cssText = "";
      scale = scaleFor(W, H - BELOW);
      left = inset.left + (W - 640 * scale) / 2;
      top = inset.top;
      place(stage, left, top);
      const padTop = top + 480 * scale;
      const room = window.innerHeight - inset.bottom - padTop;
      place(pad, inset.left, padTop, W, room);
      place($("arrows"), Math.max(6, W / 2 - 190), Math.max(8, (room - clusterHeight("arrows")) / 2));
      place($("buttons"), Math.min(W - 124, W / 2 + 70), Math.max(8, (room - clusterHeight("buttons")) / 2));
    }
    showAt(scale);
    if (touch && document.fullscreenElement !== stage) {
      // The page's bar, opened from the pad, lies over the game only: every
      // key of the pad stays free.
      place(bar, left, top, 640 * scale);
      bar.style.maxHeight = 480 * scale + "px";
    }
    document.body.dataset.scale = String(Math.round(scale * 1000) / 1000);
  }
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  document.addEventListener("fullscreenchange", layout);
  if (fineQuery.addEventListener) fineQuery.addEventListener("change", layout);
  // A controller hides the pad while it is connected.
  function gamepadsChanged() {
    gamepadsConnected = countGamepads();
    layout();
  }
  window.addEventListener("gamepadconnected", gamepadsChanged);
  window.addEventListener("gamepaddisconnected", function () { setTimeout(gamepadsChanged, 0); });
  // No page zoom or long-press menu while playing.
  document.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  document.addEventListener("dblclick", function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });
  layout();

  // ---- Full screen --------------------------------------------------------
  // On a keyboard's screen the stage alone (black around the canvas); on a
  // touch screen the whole page, pad and all.
  function toggleFullscreen() {
    if (document.fullscreenElement) { document.exitFullscreen().catch(function () {}); return true; }
    const el = document.body.classList.contains("touch") ? document.documentElement : stage;
    if (!el.requestFullscreen) return false;
    el.requestFullscreen({ navigationUI: "hide" }).catch(function () {});
    return true;
  }
  $("fullscreen").addEventListener("click", function () { toggleFullscreen(); focusTarget.focus(); });

  // A click or a key gives the game the keyboard.
  document.addEventListener("mousedown", function (e) {
    if (e.target.tagName !== "BUTTON" && e.target.tagName !== "LABEL" && e.target.tagName !== "INPUT") focusTarget.focus();
  });
  document.addEventListener("keydown", function () { if (document.activeElement !== focusTarget) focusTarget.focus(); }, true);

  // ---- The touch pad ------------------------------------------------------
  // Each button names the actions it does (data-action, as the settings
  // file names them: "walk_left", "start no") and hands the game a press
  // when the first finger comes onto it, a release when the last leaves; the
  // game makes them its own keys (kw_touch), whatever keys the player set
  // in the options screen. A finger sliding from one button to another lets
  // go of the first.
  function touchCall(actions, down) {
    if (!window.Module || !Module._kw_touch || ended) return 0;  // the game is not there (yet, or any more)
    // Called straight (the game is waiting: ccall would wait for it).
    const size = Module.lengthBytesUTF8(actions) + 1, text = Module._malloc(size);
    try {
      Module.stringToUTF8(actions, text, size);
      return Module._kw_touch(text, down ? 1 : 0);
    } finally {
      Module._free(text);
    }
  }
  function sendKey(name, down) {
    touchCall(pad.querySelector('[data-key="' + name + '"]').dataset.action, down);
  }
  const BACK_ONLY = new Set(["options", "options keys", "options key", "kept games", "deleted games", "delete asked"]);
  const held = {};          // key name: how many fingers hold it
  const fingers = new Map();  // pointer id: the key name under it (or null)
  function hold(name) {
    if (!name) return;
    held[name] = (held[name] || 0) + 1;
    if (held[name] === 1) {
      pad.querySelector('[data-key="' + name + '"]').classList.add("held");
      sendKey(name, true);
    }
  }
  function letGo(name) {
    if (!name || !held[name]) return;
    held[name] -= 1;
    if (held[name] === 0) {
      pad.querySelector('[data-key="' + name + '"]').classList.remove("held");
      sendKey(name, false);
    }
  }
  function keyAt(x, y) {
    const el = document.elementFromPoint(x, y);
    const b = el && el.closest ? el.closest("[data-key]") : null;
    return b && pad.contains(b) ? b.dataset.key : null;
  }
  let firstTap = true;
  function onTap() {
    if (!firstTap) return;
    firstTap = false;
    if (!document.fullscreenElement && document.fullscreenEnabled) toggleFullscreen();
  }
  pad.addEventListener("pointerdown", function (e) {
    e.preventDefault();
    // (the pad takes no clicks: its touches make none)
    if (e.target.id === "menu") { document.body.classList.toggle("menu"); layout(); return; }
    onTap();
    const name = keyAt(e.clientX, e.clientY);
    // Esc ends a game at once: a finger asks first (a keyboard's Esc does
    // not). On the screens it only goes back from, it asks nothing.
    const screenNow = document.body.dataset.screen;
    if (name === "escape" && playing && started && !ended && !BACK_ONLY.has(screenNow)) {
      ask(later(screenNow === "title" ? "askLeave" : "askEnd"), function () { sendKey("escape", true); sendKey("escape", false); }, true);
      return;
    }
    fingers.set(e.pointerId, name);
    hold(name);
  });
  pad.addEventListener("pointermove", function (e) {
    if (!fingers.has(e.pointerId)) return;
    e.preventDefault();
    const name = keyAt(e.clientX, e.clientY);
    const old = fingers.get(e.pointerId);
    if (name === old) return;
    fingers.set(e.pointerId, name);
    hold(name);
    letGo(old);
  });
  function fingerOff(e) {
    if (!fingers.has(e.pointerId)) return;
    letGo(fingers.get(e.pointerId));
    fingers.delete(e.pointerId);
  }
  pad.addEventListener("pointerup", fingerOff);
  pad.addEventListener("pointercancel", fingerOff);
  pad.addEventListener("touchstart", function (e) { e.preventDefault(); }, { passive: false });
  pad.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  // The page's hidden tab lets go of every key (no key stays held down).
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState !== "hidden") return;
    fingers.forEach(function (name) { letGo(name); });
    fingers.clear();
  });

  // ---- The screen stays on while a game runs ------------------------------
  let wakeLock = null;
  function keepAwake() {
    if (!started || ended || !navigator.wakeLock || document.visibilityState !== "visible") return;
    navigator.wakeLock.request("screen").then(function (lock) { wakeLock = lock; }).catch(function () {});
  }
  document.addEventListener("visibilitychange", keepAwake);

  // ---- Questions, the end of a game --------------------------------------
  // `text`: words, or a text said later.
  function showEnd(text, retry) {
    put($("ended-text"), typeof text === "function" ? text : function () { return text; });
    $("again").style.display = retry ? "none" : "";
    $("ended-retry").style.display = retry ? "" : "none";
    $("ended").style.display = "block";
  }
  $("again").addEventListener("click", function () { location.href = location.pathname + (bare ? "?bare=1" : ""); });
  $("ended-retry").addEventListener("click", function () { $("retry").click(); });
  // Asks before something that would leave a game under way (past the
  // title); `always`: on the title too.
  function ask(question, then, always) {
    if (!started || ended || !playing || (!always && document.body.dataset.screen === "title")) { then(); return; }
    put($("ask-text"), question);
    $("ask").style.display = "block";
    $("ask-yes").onclick = function () { $("ask").style.display = "none"; then(); focusTarget.focus(); };
    $("ask-no").onclick = function () { $("ask").style.display = "none"; focusTarget.focus(); };
  }
  // A note the player reads and closes (the results of an upload): each
  // line a text said later (later(...)).
  function notice(lines, retry) {
    const box = $("notice-text");
    $("notice-retry").style.display = retry ? "" : "none";
    if (!retry || $("notice").style.display !== "block") box.textContent = "";
    lines.forEach(function (line) {
      const p = document.createElement("div");
      box.appendChild(p);
      put(p, line);
    });
    $("notice").style.display = "block";
  }
  $("notice-ok").addEventListener("click", function () { $("notice").style.display = "none"; focusTarget.focus(); });
  $("notice-retry").addEventListener("click", function () { $("retry").click(); });

  function download(bytes, name) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
  }

  // The replay of the game being played, as the game records it natively.
  $("download").addEventListener("click", function () {
    let bytes = null;
    for (const name of ["/kerbwick.kwr", "/kerbwick.kwr.part"]) {
      try { bytes = Module.FS.readFile(name); break; } catch (e) { /* not there */ }
    }
    if (!bytes) return;
    download(bytes, "kerbwick-" + new Date().toISOString().replace(/[-:]/g, "").slice(0, 13) + ".kwr");
  });
  if (replayUrl) $("download").style.display = "none";

  // ---- A dropped replay: kept in the browser's storage for the reload -----
  function pageStore(write, value) {
    return new Promise(function (resolve, reject) {
      const open = indexedDB.open("kerbwick-page", 1);
      open.onupgradeneeded = function () { open.result.createObjectStore("files"); };
      open.onerror = function () { reject(open.error); };
      open.onsuccess = function () {
        const tx = open.result.transaction("files", write ? "readwrite" : "readonly");
        const req = write ? tx.objectStore("files").put(value, "dropped.kwr") : tx.objectStore("files").get("dropped.kwr");
        tx.oncomplete = function () { open.result.close(); resolve(req.result); };
        tx.onerror = tx.onabort = function () { open.result.close(); reject(tx.error || req.error); };
      };
    });
  }
  const drop = $("drop");
  window.addEventListener("dragover", function (e) { e.preventDefault(); drop.style.display = "flex"; });
  window.addEventListener("dragleave", function () { drop.style.display = "none"; });
  window.addEventListener("drop", function (e) {
    e.preventDefault();
    drop.style.display = "none";
    const file = e.dataTransfer.files[0];
    if (!file) return;
    if (file.size > DROP_LIMIT) { showEnd(later("dropTooBig", file.name)); return; }
    ask(later("askWatch", file.name), function () {
      file.arrayBuffer().then(function (buf) { return pageStore(true, new Uint8Array(buf)); }).then(function () {
        location.href = location.pathname + "?replay=dropped";
      }).catch(function (err) { showEnd(later("dropNotKept", err)); });
    });
  });

  // ---- The saved games, kept in the browser's storage (IndexedDB) ---------
  // Each file of the game's data folder (its saves, sub-folders and
  // settings) is a record of its own, keyed by its path in the folder. They
  // are put in the folder before the game starts; after every save, and
  // whenever the page is hidden or left, a tab writes back the files it
  // changed and removes the records of the files it saw and that are gone
  // from its folder. A file another tab saved since is never touched, so
  // two tabs never undo each other's games.
  const FILES_DB = "kerbwick-files";
  const OLD_DB = SAVES;  // where earlier versions of the page mirrored the folder
  const saves = { kept: false, syncing: false, again: false, asked: false, syncs: 0, known: new Map() };
  let filesDb = null;
  // `text`: a text said later (later(...)).
  function savesNote(text) {
    put($("saves-note"), text);
    layout();  // the bar may have grown
  }
  function storageNote(persisted) {
    savesNote(later(persisted ? "savesKept" : "savesMayGo"));
    document.body.dataset.persisted = persisted ? "yes" : "no";
  }
  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }
  function done(tx) {
    return new Promise(function (resolve, reject) {
      tx.oncomplete = function () { resolve(); };
      tx.onerror = tx.onabort = function () { reject(tx.error || new Error("the storage refused it")); };
    });
  }
  function openFilesDb() {
    return new Promise(function (resolve, reject) {
      const open = indexedDB.open(FILES_DB, 1);
      open.onupgradeneeded = function () {
        open.result.createObjectStore("files");
        open.result.createObjectStore("meta");
      };
      open.onsuccess = function () { resolve(open.result); };
      open.onerror = function () { reject(open.error); };
      open.onblocked = function () { reject(new Error("another tab holds an older storage open")); };
    });
  }
  // The records of earlier versions' whole-folder mirror, read once into
  // the records of their own (the old ones are left as they are).
  function oldFiles() {
    return new Promise(function (resolve) {
      const open = indexedDB.open(OLD_DB);
      open.onupgradeneeded = function () { open.transaction.abort(); };  // none there: none made
      open.onerror = function () { resolve([]); };
      open.onsuccess = function () {
        const db = open.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); resolve([]); return; }
        const store = db.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA");
        Promise.all([request(store.getAllKeys()), request(store.getAll())]).then(function (got) {
          db.close();
          const out = [];
          got[0].forEach(function (key, i) {
            const v = got[1][i];
            if (typeof key === "string" && key.indexOf(SAVES + "/") === 0 && v && v.contents)
              out.push([key.slice(SAVES.length + 1), new Uint8Array(v.contents)]);
          });
          resolve(out);
        }).catch(function () { db.close(); resolve([]); });
      };
    });
  }
  function bringInOld(db) {
    return request(db.transaction("meta", "readonly").objectStore("meta").get("old mirror read")).then(function (read) {
      if (read) return;
      return oldFiles().then(function (old) {
        const tx = db.transaction(["files", "meta"], "readwrite");
        const files = tx.objectStore("files");
        old.forEach(function (pair) {
          const key = pair[0], bytes = pair[1];
          request(files.getKey(key)).then(function (have) { if (have === undefined) files.put(bytes, key); });
        });
        tx.objectStore("meta").put(Date.now(), "old mirror read");
        return done(tx);
      });
    });
  }
  function same(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }
  // The plain files of the data folder: path in it -> bytes. Part files
  // (a save being written) and hidden ones are not the player's files.
  function folderFiles() {
    const out = new Map();
    const FS = Module.FS;
    (function walk(dir, rel) {
      let names = [];
      try { names = FS.readdir(dir); } catch (e) { return; }
      names.forEach(function (n) {
        if (n === "." || n === ".." || n[0] === "." || /\.part$/.test(n)) return;
        const path = dir + "/" + n;
        let st;
        try { st = FS.lstat(path); } catch (e) { return; }
        if (FS.isDir(st.mode)) walk(path, rel + n + "/");
        else if (FS.isFile(st.mode)) out.set(rel + n, FS.readFile(path));
      });
    })(SAVES, "");
    return out;
  }
  function writeBack() {
    if (window.Module && Module.FS) readWholePixels();
    if (!saves.kept) return;
    if (saves.syncing) { saves.again = true; return; }
    const now = folderFiles();
    const put = [], gone = [];
    now.forEach(function (bytes, key) { if (!same(saves.known.get(key), bytes)) put.push(key); });
    saves.known.forEach(function (_, key) { if (!now.has(key)) gone.push(key); });
    if (!put.length && !gone.length) return;
    saves.syncing = true;
    let tx;
    try {
      tx = filesDb.transaction("files", "readwrite");
      const files = tx.objectStore("files");
      put.forEach(function (key) { files.put(now.get(key), key); });
      gone.forEach(function (key) { files.delete(key); });
      if (tx.commit) tx.commit();  // at once: the page may be going
    } catch (err) {
      saves.syncing = false;
      savesNote(later("savesUnwritten", err));
      return;
    }
    done(tx).then(function () {
      put.forEach(function (key) { saves.known.set(key, now.get(key)); });
      gone.forEach(function (key) { saves.known.delete(key); });
      document.body.dataset.savesSynced = String(++saves.syncs);
      if (channel) channel.postMessage({ files: put.concat(gone) });
    }, function (err) {
      savesNote(later("savesUnwritten", err));  // kept as it was: tried again at the next save
    }).then(function () {
      saves.syncing = false;
      if (saves.again) { saves.again = false; writeBack(); }
    });
    if (!saves.asked && navigator.storage && navigator.storage.persist) {
      saves.asked = true;
      navigator.storage.persist().then(storageNote).catch(function () { storageNote(false); });
    }
  }
  // The file `key` as the browser's storage has it now (another tab may
  // have saved it since this one loaded): put in the folder before the game
  // reads it.
  function refreshFile(key) {
    if (!saves.kept || typeof key !== "string" || key.split("/").indexOf("..") >= 0) return Promise.resolve();
    return request(filesDb.transaction("files", "readonly").objectStore("files").get(key)).then(function (bytes) {
      const path = SAVES + "/" + key;
      let mine = null;
      try { mine = Module.FS.readFile(path); } catch (e) { /* not here */ }
      if (!bytes) {
        // Removed by the other tab: gone here too, unless this tab changed it since.
        if (mine && same(mine, saves.known.get(key))) Module.FS.unlink(path);
        if (!mine || same(mine, saves.known.get(key))) saves.known.delete(key);
        return;
      }
      bytes = new Uint8Array(bytes);
      if (!same(mine, bytes)) {
        Module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
        Module.FS.writeFile(path, bytes);
      }
      saves.known.set(key, bytes);
    }).catch(function () {});
  }
  function loadSaves(M) {
    M.FS.mkdirTree(SAVES);
    if (!window.indexedDB) { savesNote(later("savesNone")); return; }
    M.addRunDependency("saves");
    openFilesDb().then(function (db) {
      filesDb = db;
      return bringInOld(db).then(function () {
        const store = db.transaction("files", "readonly").objectStore("files");
        return Promise.all([request(store.getAllKeys()), request(store.getAll())]);
      });
    }).then(function (got) {
      got[0].forEach(function (key, i) {
        if (typeof key !== "string" || key.split("/").indexOf("..") >= 0) return;
        const bytes = new Uint8Array(got[1][i]);
        const path = SAVES + "/" + key;
        M.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
        M.FS.writeFile(path, bytes);
        saves.known.set(key, bytes);
      });
      saves.kept = true;
      readWholePixels();
      document.body.dataset.savesLoaded = "1";
      if (navigator.storage && navigator.storage.persisted) navigator.storage.persisted().then(storageNote, function () {});
      else storageNote(false);
    }).catch(function (err) {
      savesNote(later("savesUnreadable", err));
    }).then(function () { M.removeRunDependency("saves"); });
  }
  // Leaving: the game saves itself as it does at every other end, and the
  // page writes it back while it still can.
  function saveOnLeaving() {
    if (playing && started && !ended && Module._kw_save_on_leaving) {
      try { Module._kw_save_on_leaving(); } catch (e) { console.warn("kerbwick: no save on leaving: " + e); }
    }
    writeBack();
  }
  // beforeunload comes while the page still runs (a reload or a link waits
  // for the next page's answer): the write has time to end. It asks nothing.
  window.addEventListener("beforeunload", saveOnLeaving);
  window.addEventListener("pagehide", saveOnLeaving);
  document.addEventListener("visibilitychange", function () { if (document.visibilityState === "hidden") saveOnLeaving(); });

  // ---- One tab a game (Web Locks) ----------------------------------------
  // The game asks at once (Module.kerbwickHold(path, what): 1 take the hold
  // of a game's lock path, 0 let it go, 2 is another tab holding it); Web
  // Locks answer later, so the page keeps a picture of the games other tabs
  // hold: read before the game starts, kept fresh by the tabs' notes to one
  // another and read again every two seconds. A lock is held while this tab
  // plays that game and let go when it stops or the tab goes.
  const LOCK = "kerbwick-game:";
  const holding = new Map();      // lock path: the function that lets it go (null while asked)
  let heldByOthers = new Set();
  const channel = window.BroadcastChannel ? new BroadcastChannel("kerbwick") : null;
  function lookAtLocks() {
    if (!navigator.locks || !navigator.locks.query) return Promise.resolve();
    return navigator.locks.query().then(function (state) {
      heldByOthers = new Set((state.held || []).map(function (l) { return l.name; })
        .filter(function (n) { return n.indexOf(LOCK) === 0 && !holding.has(n.slice(LOCK.length)); })
        .map(function (n) { return n.slice(LOCK.length); }));
    }).catch(function () {});
  }
  function holdGame(path, what) {
    if (what === 2) return heldByOthers.has(path) ? 1 : 0;
    if (what === 0) {
      const letGo = holding.get(path);
      holding.delete(path);
      if (letGo) letGo();
      if (channel) channel.postMessage({ let: path });
      return 1;
    }
    if (holding.has(path)) return 1;
    if (heldByOthers.has(path)) return 0;
    holding.set(path, null);
    if (channel) channel.postMessage({ took: path });
    if (navigator.locks) {
      navigator.locks.request(LOCK + path, { ifAvailable: true }, function (lock) {
        if (!lock) {
          // Another tab took it in the same moment: that tab keeps it.
          holding.delete(path);
          heldByOthers.add(path);
          notice([later("heldTwice")]);
          return;
        }
        if (!holding.has(path)) return;  // let go before the browser answered
        return new Promise(function (resolve) { holding.set(path, resolve); });
      }).catch(function () {});
    }
    return 1;
  }
  if (channel) channel.onmessage = function (e) {
    const m = e.data || {};
    if (m.took) heldByOthers.add(m.took);
    if (m.let) heldByOthers.delete(m.let);
    if (m.files) m.files.forEach(refreshFile);
  };
  setInterval(lookAtLocks, 2000);

  function saveNames() {
    try { return Module.FS.readdir(SAVES).filter(function (n) { return /\.sav$/.test(n) && n[0] !== "."; }); }
    catch (e) { return []; }
  }
  $("saves-down").addEventListener("click", function () {
    const names = saveNames();
    if (!names.length) { savesNote(later("savesNoneYet")); return; }
    names.forEach(function (n) { download(Module.FS.readFile(SAVES + "/" + n), n); });
  });
  // An uploaded file is read by the game's own reader before it is kept:
  // what the game would refuse is named with the reason and not kept.
  function freshName() {
    return "game-" + Array.from(crypto.getRandomValues(new Uint8Array(8)), function (b) {
      return (b + 256).toString(16).slice(1); }).join("") + ".sav";
  }
  function checkSave(bytes) {
    const path = "/tmp/upload.sav";
    Module.FS.writeFile(path, bytes);
    // Called straight (the game is waiting: ccall would wait for it).
    const size = Module.lengthBytesUTF8(path) + 1, text = Module._malloc(size);
    try {
      Module.stringToUTF8(path, text, size);
      return Module.UTF8ToString(Module._kw_check_save(text));
    } finally {
      Module._free(text);
      Module.FS.unlink(path);
    }
  }
  $("saves-up").addEventListener("change", function (e) {
    const files = Array.prototype.slice.call(e.target.files);
    e.target.value = "";
    if (!files.length) return;
    if (!saves.kept || !started) { notice([later("savesNotReady")]); return; }
    Promise.all(files.map(function (f) {
      if (f.size > SAVE_LIMIT) return Promise.resolve([f.name, null, later("uploadTooBig")]);
      return f.arrayBuffer().then(function (b) { return [f.name, new Uint8Array(b), ""]; },
        function (err) { return [f.name, null, later("uploadUnreadable", err)]; });
    })).then(function (got) {
      const lines = [];
      let kept = 0;
      got.forEach(function (item) {
        const given = item[0], bytes = item[1];
        if (!bytes) { lines.push(later("uploadRefused", given, item[2])); return; }
        const why = checkSave(bytes);
        if (why && why !== "ended") { lines.push(later("uploadRefused", given, why)); return; }
        const here = saveNames();
        if (here.some(function (n) { return same(Module.FS.readFile(SAVES + "/" + n), bytes); })) {
          lines.push(later("uploadSame", given));
          return;
        }
        // Kept under its own name when that is a plain save's name that is
        // free; never over another file.
        let name = /^[A-Za-z0-9][A-Za-z0-9._-]{0,80}\.sav$/.test(given) && here.indexOf(given) < 0 ? given : freshName();
        while (here.indexOf(name) >= 0) name = freshName();
        Module.FS.writeFile(SAVES + "/" + name, bytes);
        ++kept;
        lines.push(later(why === "ended" ? "uploadKeptEnded" : "uploadKept", given));
      });
      if (kept) { writeBack(); lines.push(later("uploadAfter")); }
      document.body.dataset.uploaded = String(Number(document.body.dataset.uploaded || 0) + 1);
      notice(lines);
    });
  });

  // ---- Installable and offline --------------------------------------------
  // The worker (sw.js) keeps a version's files only once every one of them
  // is whole and its own; it is registered once the game has started, and
  // takes the files this page loaded from the browser's cache rather than
  // fetching them again.
  let updateTaken = false;
  function registerWorker() {
    if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol) || replayUrl || bare) return;
    navigator.serviceWorker.register("sw.js").then(function (reg) {
      document.body.dataset.worker = "registered";
      const offer = function (worker) {
        if (!navigator.serviceWorker.controller) return;  // the first visit: nothing older runs
        document.body.dataset.update = "offered";
        $("update").style.display = "block";
        $("update-now").onclick = function () { updateTaken = true; saveOnLeaving(); worker.postMessage("take over"); };
        $("update-later").onclick = function () { $("update").style.display = "none"; focusTarget.focus(); };
      };
      if (reg.waiting) offer(reg.waiting);
      reg.addEventListener("updatefound", function () {
        const w = reg.installing;
        w.addEventListener("statechange", function () {
          if (w.state === "installed") offer(w);
          if (w.state === "redundant") document.body.dataset.updateRefused = String(Number(document.body.dataset.updateRefused || 0) + 1);
        });
      });
    }).catch(function (err) { console.warn("no offline copy: " + err); });
    // The new version takes over only when asked, and the page starts
    // again on it whole.
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (!updateTaken) return;
      updateTaken = false;
      location.reload();
    });
  }

  // ---- The game's files ---------------------------------------------------
  // kerbwick.js, kerbwick.wasm and kerbwick.data, fetched side by side with
  // one bar for the three; each checked against its length and digest before
  // the game is given it. A file that stops coming, comes cut or is another
  // version's is said by name, with a retry; a retry fetches past the
  // browser's cache.
  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), function (b) { return (b + 256).toString(16).slice(1); }).join("");
  }
  function sha256(bytes) {
    if (window.crypto && crypto.subtle) return crypto.subtle.digest("SHA-256", bytes).then(hex);
    return Promise.resolve(sha256Here(bytes));
  }
  // For a page served without https from another machine (no crypto.subtle).
  function sha256Here(bytes) {
    const K = new Uint32Array([0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
      0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
      0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152,
      0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138,
      0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70,
      0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5,
      0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa,
      0xa4506ceb, 0xbef9a3f7, 0xc67178f2]);
    const h = new Uint32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab,
      0x5be0cd19]);
    const n = bytes.length, blocks = Math.ceil((n + 9) / 64);
    const m = new Uint8Array(blocks * 64);
    m.set(bytes);
    m[n] = 0x80;
    const dv = new DataView(m.buffer);
    dv.setUint32(m.length - 8, Math.floor(n / 0x20000000));
    dv.setUint32(m.length - 4, (n * 8) >>> 0);
    const w = new Uint32Array(64);
    const r = function (x, k) { return (x >>> k) | (x << (32 - k)); };
    for (let b = 0; b < blocks; ++b) {
      for (let i = 0; i < 16; ++i) w[i] = dv.getUint32(b * 64 + i * 4);
      for (let i = 16; i < 64; ++i) {
        const s0 = r(w[i - 15], 7) ^ r(w[i - 15], 18) ^ (w[i - 15] >>> 3);
        const s1 = r(w[i - 2], 17) ^ r(w[i - 2], 19) ^ (w[i - 2] >>> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
      }
      let a = h[0], bb = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
      for (let i = 0; i < 64; ++i) {
        const t1 = (hh + (r(e, 6) ^ r(e, 11) ^ r(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) >>> 0;
        const t2 = ((r(a, 2) ^ r(a, 13) ^ r(a, 22)) + ((a & bb) ^ (a & c) ^ (bb & c))) >>> 0;
        hh = g; g = f; f = e; e = (d + t1) >>> 0; d = c; c = bb; bb = a; a = (t1 + t2) >>> 0;
      }
      h[0] += a; h[1] += bb; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
    }
    return Array.from(h, function (x) { return (x + 0x100000000).toString(16).slice(1); }).join("");
  }
  let fresh = false;
  try { fresh = sessionStorage.getItem("kerbwick-fresh") === "1"; sessionStorage.removeItem("kerbwick-fresh"); }
  catch (e) { /* no session storage */ }
  const arrived = {};
  function showProgress() {
    let got = 0, total = 0;
    Object.keys(GAME_FILES).forEach(function (name) { got += Math.min(arrived[name] || 0, GAME_FILES[name][0]); total += GAME_FILES[name][0]; });
    progress.style.width = (100 * got / total).toFixed(1) + "%";
    document.body.dataset.progress = (got / total).toFixed(3);
  }
  // Where the time to the first frame goes (tests/web/first_frame.py reads them).
  function mark(name) { if (performance.mark) performance.mark(name); }
  // `text`: a text said later; the error's message is its words now.
  function fault(text) { const e = new Error(text()); e.text = text; e.retry = true; return e; }
  // `onResponse(response)`: the response as it starts to come (a copy of
  // it, for the wasm's streaming compilation).
  function fetchFile(name, again, onResponse) {
    const want = GAME_FILES[name];
    const control = window.AbortController ? new AbortController() : null;
    let timer = 0, stalled = false;
    const watch = function () {
      clearTimeout(timer);
      timer = setTimeout(function () { stalled = true; if (control) control.abort(); }, STALL_MS);
    };
    watch();
    arrived[name] = 0;
    return fetch(name, { cache: again || fresh ? "reload" : "default", signal: control ? control.signal : undefined })
      .then(function (r) {
        if (!r.ok) throw fault(later("fileHttp", name, r.status + " " + r.statusText));
        if (onResponse) onResponse(r.clone());
        const chunks = [];
        let got = 0;
        const reader = r.body.getReader();
        return (function pump() {
          return reader.read().then(function (step) {
            if (step.done) return;
            watch();
            chunks.push(step.value);
            got += step.value.length;
            arrived[name] = got;
            showProgress();
            if (got > want[0]) { if (control) control.abort(); return; }
            return pump();
          });
        })().then(function () {
          const bytes = new Uint8Array(got);
          let at = 0;
          chunks.forEach(function (c) { bytes.set(c.subarray(0, Math.min(c.length, got - at)), at); at += c.length; });
          return bytes;
        });
      }).then(function (bytes) {
        clearTimeout(timer);
        if (bytes.length < want[0]) throw fault(later("fileCut", name, bytes.length, want[0]));
        mark(name + " here");
        return sha256(bytes).then(function (digest) {
          if (bytes.length !== want[0] || digest !== want[1]) throw fault(later("fileOther", name));
          mark(name + " checked");
          return bytes;
        });
      }, function (err) {
        clearTimeout(timer);
        if (stalled) { const e = fault(later("fileStalled", name)); e.stalled = true; throw e; }
        if (err && err.retry) throw err;
        throw fault(later("fileNetwork", name, err && err.message || err));
      }).catch(function (err) {
        // What the browser's own cache held may be the fault: once more
        // from the server before it is said.
        if (again || fresh || err.stalled) throw err;
        return fetchFile(name, true, onResponse);
      });
  }

  // ---- The game -----------------------------------------------------------
  // ?shots=P1,P2,...: the canvas's picture after those passes of a replay
  // (for the checks), in window.kerbwickShots.
  const shotPasses = new Set((params.get("shots") || "").split(",").filter(Boolean).map(Number));
  window.kerbwickShots = {};

  const args = [];
  const preRun = [];
  // A replay is only ever this site's own file (or the one dropped here).
  function replaySource(url) {
    if (url === "dropped") return url;
    let u = null;
    try { u = new URL(url, location.href); } catch (e) { /* no address */ }
    if (!u || u.origin !== location.origin || !/^https?:$/.test(u.protocol)) return null;
    return u.href;
  }
  const replayFrom = replayUrl ? replaySource(replayUrl) : null;
  if (replayUrl) {
    args.push(mode === "verify" ? "--verify" : mode === "timedemo" ? "--timedemo" : "--play", "/replay.kwr");
    if (mode === "verify") setTitle("verify: running");
    preRun.push(function (M) {
      M = M || window.Module;
      M.addRunDependency("replay");
      const got = replayUrl === "dropped"
        ? pageStore(false).then(function (bytes) {
            if (!bytes) throw fault(later("noDroppedReplay"));
            return bytes;
          })
        : fetch(replayFrom).catch(function (err) { throw fault(later("replayNotFetched", replayUrl, err)); })
          .then(function (r) {
            if (r.status === 404) throw fault(later("replayNotFound", replayUrl));
            if (!r.ok) throw fault(later("replayNotFetched", replayUrl, r.status + " " + r.statusText));
            return r.arrayBuffer();
          }).then(function (b) { return new Uint8Array(b); });
      got.then(function (bytes) {
        M.FS.writeFile("/replay.kwr", bytes);
        M.removeRunDependency("replay");
      }).catch(function (err) { fail(err.text || err.message || String(err)); });  // the game is not started
    });
  } else {
    preRun.push(function (M) {
      M = M || window.Module;
      loadSaves(M);
      M.addRunDependency("locks");  // the title offers a game no other tab plays
      lookAtLocks().then(function () { M.removeRunDependency("locks"); });
    });
  }

  const printed = [];  // the game's last lines, for a reason when it cannot start
  const files = {};
  window.Module = {
    canvas: canvas,
    kerbwickTouch: padWanted(),
    arguments: args,
    preRun: preRun,
    print: function (text) {
      console.log(text);
      printed.push(text);
      if (printed.length > 20) printed.shift();
      const picture = text.match(/^Unable to load (?:bitmap|image)[^:]*: (.*)$/i);
      if (picture && !bare && mode !== "verify") notice([later("pictureBad", picture[1])], true);
    },
    printErr: function (text) { console.warn(text); },
    // The files the page fetched and checked: the game takes them from here.
    getPreloadedPackage: function () { return files.data.buffer; },
    instantiateWasm: function (imports, receive) {
      files.wasm.then(function (module) { return WebAssembly.instantiate(module, imports); })
        .then(function (instance) { receive(instance); })
        .catch(function (err) { fail(later("gameStopped", err && err.message || err), true); });
      return {};
    },
    onAbort: function (what) { fail(later("gameStopped", what), true); },
    onPass: shotPasses.size ? function (n) {
      if (shotPasses.has(n)) window.kerbwickShots[n] = canvas.toDataURL("image/png");
    } : undefined,
    onCaption: function (text) { $("caption").textContent = text; layout(); },
    // The screen the game shows ("title", "street", "window", ...), and how
    // many it has shown, for whoever watches the page.
    onScreen: function (screen) {
      document.body.dataset.screen = screen;
      document.body.dataset.screens = String(Number(document.body.dataset.screens || 0) + 1);
    },
    toggleFullscreen: toggleFullscreen,
    kerbwickSaved: writeBack,
    kerbwickHold: holdGame,
    // The language the game speaks now: the page's words follow.
    onLanguage: function (code) { gameSpeaks(code); layout(); },
    onRuntimeInitialized: function () { mark("runtime ready"); },
    onFirstFrame: function () {
      mark("first frame");
      started = true;
      // From the start of the page's navigation.
      Module.firstFrameMs = performance.now();
      statusBox.style.display = "none";
      document.body.dataset.firstFrameMs = Module.firstFrameMs.toFixed(0);
      focusTarget.focus();
      if (playing) keepAwake();
      setTimeout(registerWorker, 0);
    },
    // status: 0 a match (or a game ended as natively), 1 play went another
    // way, 2 not a replay, 3 cut short; line: what the game said.
    onGameEnd: function (status, how, line) {
      ended = true;
      if (wakeLock) wakeLock.release().catch(function () {});
      writeBack();
      document.body.dataset.ended = String(status);
      if (how === "verify") {
        const pass = line.match(/differs at pass (\d+)/);
        const result = status === 0 ? "match"
          : status === 1 && pass ? "differs at pass " + pass[1]
          : status === 2 ? "bad file"
          : status === 3 ? "cut short" : "status " + status;
        setTitle("verify: " + result);
        showEnd("verify: " + result + " \u2014 " + line);
      } else if (how === "timedemo") {
        showEnd(line);
      } else if (!started) {
        showEnd(later("gameNotStarted", line || printed.slice(-3).join(" ") || "status " + status), true);
      } else if (how === "play-replay") {
        showEnd(function (code) { return sayIn(code, "replayEnded", []) + (line ? " " + line : ""); });
      } else {
        const said = status === 0 && keptGame() ? "gameEndedKept" : "gameEnded";
        showEnd(function (code) { return sayIn(code, said, []) + (line ? " " + line : ""); });
      }
      if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    },
  };
  // Whether the folder holds a game that C continues.
  function keptGame() {
    return saveNames().some(function (n) {
      try { return checkSave(Module.FS.readFile(SAVES + "/" + n)) === ""; } catch (e) { return false; }
    });
  }

  put(statusText, "loading");
  if (replayUrl && !replayFrom) {
    fail(later("replayOtherSite", replayUrl));
  } else {
    const js = fetchFile("kerbwick.js"), data = fetchFile("kerbwick.data");
    // The wasm is compiled as it comes (the browser may keep the compiled
    // code for the next visit), and used only once its bytes are checked.
    let streamed = null;
    const wasmBytes = fetchFile("kerbwick.wasm", false, function (response) {
      if (!WebAssembly.compileStreaming || !/application\/wasm/.test(response.headers.get("Content-Type") || "")) return;
      streamed = WebAssembly.compileStreaming(response);
      streamed.catch(function () {});
    });
    files.wasm = wasmBytes.then(function (bytes) {
      const compiled = streamed ? streamed.catch(function () { return WebAssembly.compile(bytes); }) : WebAssembly.compile(bytes);
      return compiled.then(function (module) { mark("wasm compiled"); return module; });
    });
    files.wasm.catch(function () {});
    Promise.all([js, data, wasmBytes]).then(function (got) {
      files.data = got[1];
      const script = document.createElement("script");
      script.src = URL.createObjectURL(new Blob([got[0]], { type: "text/javascript" }));
      script.onerror = function () { fail(later("fileOther", "kerbwick.js"), true); };
      script.onload = function () { mark("script run"); };
      document.body.appendChild(script);
    }).catch(function (err) { fail(err.text || err.message || String(err), !!err.retry); });
  }
}
