#!/usr/bin/env node
// The headless player on the browser build's core: the same arguments and
// commands as orvandel-cli, run by node on orvandel-player.js/.wasm (the
// browser build's module of the player, on the page's engine and screens).
//   node tools/web-player.cjs [--core DIR] [orvandel-cli options...] < commands
// Files named by --script, --consent and --prefs are copied into the module's
// file system at the same paths (and the module works in the same folder);
// the preference file is copied back after. The locale variables are passed
// on, as the native player reads them.
'use strict';
const fs = require('fs');
const path = require('path');

function main() {
  let args = process.argv.slice(2);
  let coreDir = path.join(__dirname, '..', 'build-web');
  if (args[0] === '--core') {
    coreDir = args[1];
    args = args.slice(2);
  }
  const createOrvandel = require(path.resolve(coreDir, 'orvandel-player.js'));
  const fileOptions = new Set(['--script', '--consent', '--prefs']);
  createOrvandel({
    locateFile: (f) => path.resolve(coreDir, f),
    // Read here: node's fetch does not take file paths.
    wasmBinary: fs.readFileSync(path.resolve(coreDir, 'orvandel-player.wasm')),
    print: () => {},
    printErr: (t) => process.stderr.write(t + '\n'),
    preRun: [(module) => {
      for (const name of ['LC_ALL', 'LC_MESSAGES', 'LC_NUMERIC', 'LANG']) {
        if (process.env[name] !== undefined) module.ENV[name] = process.env[name];
        else delete module.ENV[name];
      }
    }],
  }).then((core) => {
    core.FS.mkdirTree(process.cwd());
    core.FS.chdir(process.cwd());
    const copied = [];
    for (let i = 0; i + 1 < args.length; ++i) {
      if (!fileOptions.has(args[i]) || args[i + 1] === '') continue;
      const host = path.resolve(args[i + 1]);
      core.FS.mkdirTree(path.dirname(host));
      if (fs.existsSync(host) && fs.statSync(host).isFile()) core.FS.writeFile(host, fs.readFileSync(host));
      if (args[i] === '--prefs') copied.push(host);
      ++i;
    }
    const input = args.includes('--script') ? '' : fs.readFileSync(0, 'utf8');
    const result = core.runCli(args, input);
    for (const host of copied) {
      try {
        fs.writeFileSync(host, core.FS.readFile(host));
      } catch (e) {
        // The player wrote no preference file: nothing to copy back.
      }
    }
    process.stdout.write(result.out);
    process.stderr.write(result.err);
    process.exitCode = result.status;
  });
}

main();
