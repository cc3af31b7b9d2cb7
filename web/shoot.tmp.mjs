import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';
import { CHROMIUM_ARGS, findChromium } from './tools/chromium.mjs';
const srv = spawn(process.execPath, ['tools/serve.mjs', '--port', '8123', '--root', '../build-web/site'], { stdio: 'ignore' });
await new Promise((r) => setTimeout(r, 800));
const browser = await chromium.launch({ executablePath: findChromium(), args: CHROMIUM_ARGS });
const shots = [
  ['fr-compact-360', 'fr-FR', 360, 640, 2, 'light', async (p) => { await p.click('[data-name="BotonFiguras"]'); await p.click('[data-name="BotonFiguraTrianguloRectanguloCompacto"]'); await p.fill('[data-name="ladoA"]', '6,4'); await p.fill('[data-name="ladoB"]', '4,8'); await p.click('[data-name="BotonCalcularCompacto"]'); }],
  ['es-circle-360', 'es-ES', 360, 640, 2, 'light', async (p) => { await p.click('[data-name="BotonFiguras"]'); await p.click('[data-name="BotonFiguraCirculo"]'); await p.fill('[data-name="ladoR"]', '2.75'); await p.click('[data-name="BotonCalcularCirculo"]'); }],
  ['en-land', 'en-US', 844, 390, 2, 'light', async (p) => { await p.fill('[data-name="ladoA"]', '3'); await p.fill('[data-name="ladoB"]', '4'); await p.click('[data-name="BotonCalcular"]'); }],
  ['pt-dark-390', 'pt-BR', 390, 844, 3, 'dark', async (p) => { await p.fill('[data-name="ladoA"]', '3'); await p.fill('[data-name="ladoB"]', '4'); await p.click('[data-name="BotonCalcular"]'); }],
  ['fr-picker-390', 'fr-FR', 390, 844, 3, 'light', async (p) => { await p.click('[data-name="BotonFiguras"]'); }],
];
for (const [name, locale, w, h, dpr, scheme, act] of shots) {
  const ctx = await browser.newContext({ locale, viewport: { width: w, height: h }, deviceScaleFactor: dpr, colorScheme: scheme });
  const p = await ctx.newPage();
  await p.goto('http://127.0.0.1:8123/');
  await p.waitForSelector('body[data-state="ready"]');
  const tip = p.locator('[data-name="BotonCerrarTutorial"]');
  if (await tip.count()) await tip.click();
  await act(p);
  await p.waitForTimeout(300);
  await p.screenshot({ path: `/tmp/pshots/${name}.png` });
  await ctx.close();
}
await browser.close();
srv.kill();
