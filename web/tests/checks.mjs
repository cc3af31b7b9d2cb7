// The run of a browser check script (e2e.mjs, a11y.mjs): named checks one
// after another, each printed as "ok - NAME" or "FAIL - NAME" with the
// error's lines, then "N passed, N failed"; the script exits 1 on a failure.

// Runs every [name, check] of `checks` through `runOne(check)`, which throws
// on a failure; the count of failures. ORVANDEL_CHECKS=TEXT keeps the
// checks whose name holds TEXT.
export async function runChecks(checks, runOne) {
  let passed = 0, failed = 0;
  const only = process.env.ORVANDEL_CHECKS || '';
  for (const [name, check] of checks) {
    if (!name.includes(only)) continue;
    try {
      await runOne(check);
      passed++;
      console.log(`ok - ${name}`);
    } catch (e) {
      failed++;
      console.log(`FAIL - ${name}\n  ${String(e && e.message ? e.message : e).split('\n').join('\n  ')}`);
    }
  }
  console.log(`${passed} passed, ${failed} failed`);
  return failed;
}

// Runs the script's `main`, which gives the count of failures, and exits
// with its status; an error that escapes it is printed under the script's name.
export function runMain(script, main) {
  main().then(
    (failed) => process.exit(failed ? 1 : 0),
    (e) => {
      console.error(`${script}: ${e && e.stack ? e.stack : e}`);
      process.exit(1);
    });
}
