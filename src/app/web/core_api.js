// The WebApp class the page uses, on the core's plain functions
// (bindings.cpp): texts go in as UTF-8 bytes copied into the module's memory
// and freed after the call, and come out of the {data, size} the function
// answers with. The page's services object is kept in orvPages under the
// number its app calls it by (page_imports.js).

var orvPages = [];
// The scene files by their paths (the core's scene folder is /scenes), out
// of the data file: a line with the JSON list of [name, byte length], then
// the files' bytes one after another (web/tools/pack-scenes.py). The module
// starts once they are in.
var orvFiles = {};
var orvEncoder = new TextEncoder();
var orvDecoder = new TextDecoder();

function orvRead(bytes, size) {
  return orvDecoder.decode(HEAPU8.subarray(bytes, bytes + size));
}

// The text a core function answered with.
function orvAnswer(text) {
  return orvRead(HEAPU32[text >> 2], HEAPU32[(text >> 2) + 1]);
}

// A text's UTF-8 bytes in the module's memory, got with malloc: [at, length].
function orvPut(text) {
  var bytes = orvEncoder.encode(text);
  var at = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, at);
  return [at, bytes.length];
}

// A service's answer handed to the core: its bytes got with malloc at `out`
// and their length, or -1 for no text.
function orvGive(answer, out) {
  if (typeof answer !== 'string') return -1;
  var put = orvPut(answer);
  HEAPU32[out >> 2] = put[0];
  return put[1];
}

// Calls `call` with each of `texts` as its bytes in the module's memory and
// their length.
function orvWith(texts, call) {
  var args = [];
  for (var i = 0; i < texts.length; i++) args.push.apply(args, orvPut(String(texts[i])));
  try {
    return call.apply(null, args);
  } finally {
    for (var j = 0; j < args.length; j += 2) _free(args[j]);
  }
}

/** @constructor */
function OrvWebApp(config, page) {
  var number = orvPages.push(page) - 1;
  this.app = orvWith([config], function(at, size) {
    return _orv_app_new(at, size, number);
  });
}

(function(p) {
  p['view'] = function() { return orvAnswer(_orv_view(this.app)); };
  p['typeText'] = function(id, text) {
    var app = this.app;
    return orvWith([id, text], function(a, n, b, m) { return !!_orv_type_text(app, a, n, b, m); });
  };
  p['press'] = function(id) {
    var app = this.app;
    return orvWith([id], function(a, n) { return !!_orv_press(app, a, n); });
  };
  p['select'] = function(id, index) {
    var app = this.app;
    return orvWith([id], function(a, n) { return !!_orv_select(app, a, n, index); });
  };
  p['copy'] = function(id) {
    var app = this.app;
    return orvWith([id], function(a, n) { return !!_orv_copy(app, a, n); });
  };
  p['scrolled'] = function(layer, y) {
    var app = this.app;
    return orvWith([layer], function(a, n) { return !!_orv_scrolled(app, a, n, y); });
  };
  p['openLink'] = function(query) {
    var app = this.app;
    return orvWith([query], function(a, n) { return orvAnswer(_orv_open_link(app, a, n)); });
  };
  p['noticeView'] = function(text, scrolls) {
    var app = this.app;
    return orvWith([text, scrolls], function(a, n, b, m) { return orvAnswer(_orv_notice_view(app, a, n, b, m)); });
  };
  p['frame'] = function() { _orv_frame(this.app); };
  p['pending'] = function() { return !!_orv_pending(this.app); };
  p['resize'] = function(w, h) { _orv_resize(this.app, w, h); };
  p['setTheme'] = function(theme) {
    var app = this.app;
    orvWith([theme], function(a, n) { _orv_set_theme(app, a, n); });
  };
  p['takeLog'] = function() { return orvAnswer(_orv_take_log(this.app)); };
  p['copiedNotice'] = function() { return orvAnswer(_orv_copied_notice(this.app)); };
  p['copyNotice'] = function() { return orvAnswer(_orv_copy_notice(this.app)); };
  p['languageTag'] = function() { return orvAnswer(_orv_language_tag(this.app)); };
  p['takeNotice'] = function() { return orvAnswer(_orv_take_notice(this.app)); };
  p['refreshHistory'] = function() { _orv_refresh_history(this.app); };
})(OrvWebApp.prototype);

Module['WebApp'] = OrvWebApp;

addRunDependency('scenes');
fetch(locateFile('orvandel-core.data'))
  .then(function(response) {
    if (!response.ok) throw new Error('status ' + response.status);
    return response.arrayBuffer();
  })
  .then(function(data) {
    var bytes = new Uint8Array(data);
    var end = bytes.indexOf(10);
    var at = end + 1;
    JSON.parse(orvDecoder.decode(bytes.subarray(0, end))).forEach(function(file) {
      if (at + file[1] > bytes.length) throw new Error(file[0] + ' is cut short');
      orvFiles['/scenes/' + file[0]] = bytes.subarray(at, at + file[1]);
      at += file[1];
    });
  })
  .then(function() {
    removeRunDependency('scenes');
  }, function(e) {
    abort('the scene files did not load: ' + e);
  });

// The rest of the code: the functions the page's start does not run, cut
// out of this module at the build (orvandel-core.rest.wasm, web_core.cmake).
// Until it is in, each of them is a placeholder that the module imports:
// it loads the rest there and then (synchronously, from the fetched bytes,
// else with a synchronous request), then calls the real function, so an
// early call is slower but never wrong. The page need not wait for it, but
// Module['rest'] tells when it is in, so that the page can hold actions
// that would stall on it: a promise of true once its functions are in, or
// of false when the fetch failed (a placeholder then tries once more, and
// throws if that fails too).
var orvRestFile = locateFile('orvandel-core.rest.wasm');
var orvRestBytes = null;
var orvRestIn = false;
var orvRestDone;
Module['rest'] = new Promise(function(resolve) { orvRestDone = resolve; });

// Its functions into the module's table, where the placeholders were.
function orvRestLink(module) {
  if (orvRestIn) return;
  new WebAssembly.Instance(module, {'primary': Module['asm']});
  orvRestIn = true;
  orvRestDone(true);
}

function orvRestNow() {
  if (orvRestIn) return;
  var bytes = orvRestBytes;
  if (!bytes) {
    var request = new XMLHttpRequest();
    request.open('GET', orvRestFile, false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send(null);
    if (request.status !== 200) throw new Error('the rest of the core did not load: status ' + request.status);
    var text = request.responseText;
    bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  }
  orvRestLink(new WebAssembly.Module(bytes));
}

// The module asks for its placeholders when it is instantiated, after this.
splitModuleProxyHandler['get'] = function(target, index) {
  return function() {
    orvRestNow();
    return wasmTable.get(index).apply(null, arguments);
  };
};

// Fetched once the page's start is done (the task that made the core ready
// ends with it), and compiled off the main thread as it streams in.
addOnPostRun(function() {
  setTimeout(function() {
    fetch(orvRestFile)
      .then(function(response) {
        if (!response.ok) throw new Error('status ' + response.status);
        // The bytes too, for a placeholder called before the compiling is done.
        var bytes = response.clone().arrayBuffer().then(function(data) {
          orvRestBytes = new Uint8Array(data);
          return data;
        });
        bytes.catch(function() {});
        return WebAssembly.compileStreaming(response).catch(function() {
          // Sent under another type than application/wasm: from the bytes.
          return bytes.then(function(data) { return WebAssembly.compile(data); });
        });
      })
      .then(orvRestLink)
      .catch(function(e) {
        err('the rest of the core did not load: ' + e);
        orvRestDone(false);
      });
  }, 0);
});
