// The game's page: fits the canvas to the screen, gives a touch screen an
// on-screen pad, keeps the saved games in the browser's storage, and says
// plainly why whenever the game cannot start or a replay cannot be read.
"use strict";
// One block: its names stay out of the game's own script's.
{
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
  let started = false;   // the title's first frame was shown
  let ended = false;
  let failed = false;
  if (bare) document.body.classList.add("bare");

  // ---- What went wrong, on the page and in a verification's title --------
  function setTitle(text) { document.title = text; }
  function fail(reason) {
    if (failed) return;
    failed = true;
    console.error("kerbwick: " + reason);
    document.body.dataset.error = reason;
    statusBox.className = "error";
    statusBox.style.display = "block";
    statusText.textContent = "The game cannot go on: " + reason;
    if (mode === "verify" && replayUrl) setTitle("verify: error " + reason);
  }
  window.addEventListener("error", function (e) {
    if (!started && !ended) fail(e.message || "a script failed");
  });
  window.addEventListener("unhandledrejection", function (e) {
    if (!started && !ended) fail(String(e.reason && e.reason.message || e.reason));
  });

  // ---- The canvas on the screen ------------------------------------------
  // The largest whole multiple of 640x480 that fits; below 640x480 it is
  // scaled down to fit, never cut. On a touch screen held sideways the pad
  // takes the sides and the game the height; held upright the game stands
  // at the top and the pad below.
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
  function scaleFor(w, h) {
    const exact = Math.min(w / 640, h / 480);
    return exact >= 1 ? Math.floor(exact) : Math.max(exact, 0.05);
  }
  function place(el, left, top, width, height) {
    el.style.left = left + "px";
    el.style.top = top + "px";
    if (width !== undefined) el.style.width = width + "px";
    if (height !== undefined) el.style.height = height + "px";
  }
  // The pad's columns held sideways: the arrows' (3 keys of 54 and their
  // gaps) and the other keys' (2 of 56), each with a margin.
  const LEFT_SIDE = 186, RIGHT_SIDE = 130;
  const BELOW = 250;      // the pad's height under the game, held upright
  function layout() {
    const touch = padWanted();
    document.body.classList.toggle("touch", touch);
    if (bare) {
      canvas.style.width = "640px";
      canvas.style.height = "480px";
      return;
    }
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
    } else if (sideways) {
      bar.style.cssText = "";
      scale = scaleFor(W - LEFT_SIDE - RIGHT_SIDE, H);
      left = inset.left + LEFT_SIDE + (W - LEFT_SIDE - RIGHT_SIDE - 640 * scale) / 2;
      top = inset.top + (H - 480 * scale) / 2;
      place(stage, left, top);
      place(pad, inset.left, inset.top, W, H);
      place($("arrows"), 6, Math.max(0, H - 174) / 2);
      place($("buttons"), W - 124, Math.max(0, H - 226) / 2);
    } else {
      bar.style.cssText = "";
      scale = scaleFor(W, H - BELOW);
      left = inset.left + (W - 640 * scale) / 2;
      top = inset.top;
      place(stage, left, top);
      const padTop = top + 480 * scale;
      const room = window.innerHeight - inset.bottom - padTop;
      place(pad, inset.left, padTop, W, room);
      place($("arrows"), Math.max(6, W / 2 - 190), Math.max(8, (room - 174) / 2));
      place($("buttons"), Math.min(W - 124, W / 2 + 70), Math.max(8, (room - 226) / 2));
    }
    canvas.style.width = 640 * scale + "px";
    canvas.style.height = 480 * scale + "px";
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
  $("fullscreen").addEventListener("click", function () { toggleFullscreen(); canvas.focus(); });

  // A click or a key gives the game the keyboard.
  document.addEventListener("mousedown", function (e) {
    if (e.target.tagName !== "BUTTON" && e.target.tagName !== "LABEL" && e.target.tagName !== "INPUT") canvas.focus();
  });
  document.addEventListener("keydown", function () { if (document.activeElement !== canvas) canvas.focus(); }, true);

  // ---- The touch pad ------------------------------------------------------
  // Each button hands the game the key events a keyboard would: a press
  // when the first finger comes onto it, a release when the last leaves.
  // A finger sliding from one button to another lets go of the first.
  const KEYS = {
    up: ["ArrowUp", "ArrowUp", 38], down: ["ArrowDown", "ArrowDown", 40],
    left: ["ArrowLeft", "ArrowLeft", 37], right: ["ArrowRight", "ArrowRight", 39],
    enter: ["Enter", "Enter", 13], escape: ["Escape", "Escape", 27], f1: ["F1", "F1", 112],
    y: ["y", "KeyY", 89], n: ["n", "KeyN", 78], p: ["p", "KeyP", 80], c: ["c", "KeyC", 67],
    m: ["m", "KeyM", 77],
  };
  function sendKey(type, name) {
    const k = KEYS[name];
    const ev = new KeyboardEvent(type, { key: k[0], code: k[1], keyCode: k[2], which: k[2],
      bubbles: true, cancelable: true });
    // Older engines leave the legacy numbers out of the constructor.
    if (ev.keyCode !== k[2]) {
      Object.defineProperty(ev, "keyCode", { get: function () { return k[2]; } });
      Object.defineProperty(ev, "which", { get: function () { return k[2]; } });
    }
    canvas.dispatchEvent(ev);
  }
  const held = {};          // key name: how many fingers hold it
  const fingers = new Map();  // pointer id: the key name under it (or null)
  function hold(name) {
    if (!name) return;
    held[name] = (held[name] || 0) + 1;
    if (held[name] === 1) {
      pad.querySelector('[data-key="' + name + '"]').classList.add("held");
      sendKey("keydown", name);
    }
  }
  function letGo(name) {
    if (!name || !held[name]) return;
    held[name] -= 1;
    if (held[name] === 0) {
      pad.querySelector('[data-key="' + name + '"]').classList.remove("held");
      sendKey("keyup", name);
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
    if (e.target.id === "menu") { document.body.classList.toggle("menu"); return; }
    onTap();
    const name = keyAt(e.clientX, e.clientY);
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
  function showEnd(text) {
    $("ended-text").textContent = text;
    $("ended").style.display = "block";
  }
  $("again").addEventListener("click", function () { location.href = location.pathname + (bare ? "?bare=1" : ""); });
  // Asks before something that would leave a game under way (past the title).
  function ask(question, then) {
    if (!started || ended || !playing || document.body.dataset.screen === "title") { then(); return; }
    $("ask-text").textContent = question;
    $("ask").style.display = "block";
    $("ask-yes").onclick = function () { $("ask").style.display = "none"; then(); };
    $("ask-no").onclick = function () { $("ask").style.display = "none"; canvas.focus(); };
  }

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
    if (file.size > DROP_LIMIT) { showEnd(file.name + " is over 16 MB: no replay of this game is that big."); return; }
    ask("Leave this game to watch " + file.name + "?", function () {
      file.arrayBuffer().then(function (buf) { return pageStore(true, new Uint8Array(buf)); }).then(function () {
        location.href = location.pathname + "?replay=dropped";
      }).catch(function (err) { showEnd("That replay could not be kept for the reload: " + err); });
    });
  });

  // ---- The saved games, kept in the browser's storage (IndexedDB) ---------
  // Loaded before the game starts and written back after every save and
  // when the page is hidden. One tab at a time keeps them: another tab's
  // copy written back would drop the games this one saved.
  const saves = { kept: false, syncing: false, again: false, asked: false, syncs: 0 };
  function savesNote(text) {
    $("saves-note").textContent = text;
    layout();  // the bar may have grown
  }
  function storageNote(persisted) {
    savesNote("Saved games are kept in this browser" + (persisted
      ? " (it agreed to keep them)."
      : ", which may delete a site's data when space runs short or when you clear it.")
      + " Download them to keep a copy.");
    document.body.dataset.persisted = persisted ? "yes" : "no";
  }
  function writeBack() {
    if (!saves.kept) return;
    if (saves.syncing) { saves.again = true; return; }
    saves.syncing = true;
    Module.FS.syncfs(false, function (err) {
      saves.syncing = false;
      if (err) savesNote("The saved games could not be written to the browser's storage: " + err);
      else document.body.dataset.savesSynced = String(++saves.syncs);
      if (saves.again) { saves.again = false; writeBack(); }
    });
    if (!saves.asked && navigator.storage && navigator.storage.persist) {
      saves.asked = true;
      navigator.storage.persist().then(storageNote).catch(function () { storageNote(false); });
    }
  }
  function loadSaves(M) {
    M.FS.mkdirTree(SAVES);
    const IDBFS = M.IDBFS || (M.FS.filesystems && M.FS.filesystems.IDBFS);
    if (!IDBFS || !window.indexedDB) { savesNote("This browser keeps no saved games: a reload loses the game."); return; }
    M.addRunDependency("saves");
    const done = function (note) {
      if (note) savesNote(note);
      M.removeRunDependency("saves");
    };
    const load = function () {
      M.FS.mount(IDBFS, {}, SAVES);
      M.FS.syncfs(true, function (err) {
        if (err) { done("The saved games could not be read from the browser's storage (" + err + "): this game is not kept."); return; }
        saves.kept = true;
        document.body.dataset.savesLoaded = "1";
        if (navigator.storage && navigator.storage.persisted) navigator.storage.persisted().then(storageNote, function () {});
        else storageNote(false);
        done();
      });
    };
    if (!navigator.locks) { load(); return; }
    navigator.locks.request("kerbwick-saves", { ifAvailable: true }, function (lock) {
      if (!lock) { done("Another tab of this game keeps the saved games: this tab's game is not kept."); return; }
      load();
      return new Promise(function () {});  // held while the tab lives
    }).catch(function (err) { done("The saved games cannot be kept: " + err); });
  }
  window.addEventListener("pagehide", writeBack);
  document.addEventListener("visibilitychange", function () { if (document.visibilityState === "hidden") writeBack(); });
  function saveNames() {
    try { return Module.FS.readdir(SAVES).filter(function (n) { return /\.sav$/.test(n) && n[0] !== "."; }); }
    catch (e) { return []; }
  }
  $("saves-down").addEventListener("click", function () {
    const names = saveNames();
    if (!names.length) { savesNote("There is no saved game yet."); return; }
    names.forEach(function (n) { download(Module.FS.readFile(SAVES + "/" + n), n); });
  });
  $("saves-up").addEventListener("change", function (e) {
    const files = Array.prototype.slice.call(e.target.files);
    e.target.value = "";
    if (!files.length || !saves.kept) { if (!saves.kept) savesNote("This tab keeps no saved games."); return; }
    Promise.all(files.map(function (f) { return f.arrayBuffer().then(function (b) { return [f.name, new Uint8Array(b)]; }); }))
      .then(function (got) {
        const here = saveNames();
        const said = [];
        got.forEach(function (pair) {
          // A game's file is named after it; another name gets a new one.
          let name = /^game-[0-9a-f]{16}\.sav$/.test(pair[0]) ? pair[0]
            : "game-" + Array.from(crypto.getRandomValues(new Uint8Array(8)), function (b) { return (b + 256).toString(16).slice(1); }).join("") + ".sav";
          if (here.indexOf(name) >= 0) { said.push(pair[0] + ": that game is here already, kept as it is"); return; }
          Module.FS.writeFile(SAVES + "/" + name, pair[1]);
          said.push(pair[0] + " added");
        });
        writeBack();
        savesNote(said.join("; ") + ". The title offers them after a reload.");
      });
  });

  // ---- Installable and offline --------------------------------------------
  let updateTaken = false;
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol) && !replayUrl && !bare) {
    navigator.serviceWorker.register("sw.js").then(function (reg) {
      document.body.dataset.worker = "registered";
      const offer = function (worker) {
        if (!navigator.serviceWorker.controller) return;  // the first visit: nothing older runs
        $("update").style.display = "block";
        $("update-now").onclick = function () { updateTaken = true; worker.postMessage("take over"); };
        $("update-later").onclick = function () { $("update").style.display = "none"; };
      };
      if (reg.waiting) offer(reg.waiting);
      reg.addEventListener("updatefound", function () {
        const w = reg.installing;
        w.addEventListener("statechange", function () { if (w.state === "installed") offer(w); });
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

  // ---- The game -----------------------------------------------------------
  // ?shots=P1,P2,...: the canvas's picture after those passes of a replay
  // (for the checks), in window.kerbwickShots.
  const shotPasses = new Set((params.get("shots") || "").split(",").filter(Boolean).map(Number));
  window.kerbwickShots = {};

  const args = [];
  const preRun = [];
  if (replayUrl) {
    args.push(mode === "verify" ? "--verify" : mode === "timedemo" ? "--timedemo" : "--play", "/replay.kwr");
    if (mode === "verify") setTitle("verify: running");
    preRun.push(function (M) {
      M = M || window.Module;
      M.addRunDependency("replay");
      const got = replayUrl === "dropped"
        ? pageStore(false).then(function (bytes) {
            if (!bytes) throw new Error("no dropped replay is kept in this browser");
            return bytes;
          })
        : fetch(replayUrl).catch(function (err) { throw new Error("the replay " + replayUrl + " could not be fetched: " + err); })
          .then(function (r) {
            if (r.status === 404) throw new Error("the replay " + replayUrl + " was not found (404)");
            if (!r.ok) throw new Error("the replay " + replayUrl + " could not be fetched: " + r.status + " " + r.statusText);
            return r.arrayBuffer();
          }).then(function (b) { return new Uint8Array(b); });
      got.then(function (bytes) {
        M.FS.writeFile("/replay.kwr", bytes);
        M.removeRunDependency("replay");
      }).catch(function (err) { fail(err.message || String(err)); });  // the game is not started
    });
  } else {
    preRun.push(function (M) { loadSaves(M || window.Module); });
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: preRun,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // Emscripten's loading messages: "Downloading data... (got/total)".
    setStatus: function (text) {
      if (failed) return;
      const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) progress.style.width = (100 * m[1] / m[2]) + "%";
      if (!text) { statusBox.style.display = "none"; return; }
      statusText.textContent = text.replace(/\s*\(.*\)$/, "");
    },
    totalDependencies: 0,
    monitorRunDependencies: function (left) {
      this.totalDependencies = Math.max(this.totalDependencies, left);
      if (!left) progress.style.width = "100%";
    },
    onAbort: function (what) { fail("the game stopped: " + what); },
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
    onFirstFrame: function () {
      started = true;
      // From the start of the page's navigation.
      Module.firstFrameMs = performance.now();
      statusBox.style.display = "none";
      document.body.dataset.firstFrameMs = Module.firstFrameMs.toFixed(0);
      canvas.focus();
      if (playing) keepAwake();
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
      } else {
        showEnd((how === "play-replay" ? "The replay has ended." : "The game has ended.") + (line ? " " + line : ""));
      }
      if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    },
  };
  const script = document.createElement("script");
  script.src = "kerbwick.js";
  script.async = true;
  script.onerror = function () { fail("kerbwick.js could not be loaded"); };
  document.body.appendChild(script);
}
