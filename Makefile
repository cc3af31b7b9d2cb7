# The two set-up commands: `make run` and `make test`. Both install what is
# missing (Debian packages), configure and build first.

BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
PKGS  := cmake make g++ pkg-config nlohmann-json3-dev libgtest-dev libbenchmark-dev \
         libsdl2-dev libimgui-dev libstb-dev libfontconfig-dev fonts-dejavu-core python3 xdg-utils time \
         clang-format

.PHONY: deps build run play test format-check format fuzz fuzz-asan soak bench screenshots clean web-deps web-core web serve web-test web-screenshots

deps:
	@missing=""; \
	for p in $(PKGS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/orvandel

# The headless player on the terminal.
play: build
	@echo "Headless player: type commands (help lists them), e.g. 'set CALCULAR.ladoA 3', 'press BotonCalcular', 'get CALCULAR.ladoC', 'quit'."
	@$(BUILD)/orvandel-cli

# The README's pictures, rendered headless.
SHOT_ENV := SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
screenshots: build
	@mkdir -p docs
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1080x1920 --script docs/home.txt --screenshot docs/home.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1080x1920 --script docs/solved.txt --screenshot docs/solved.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1080x1920 --script docs/formulas.txt --screenshot docs/formulas.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme dark --screen 1080x1920 --script docs/solved.txt --screenshot docs/solved-dark.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 720x1600 --script docs/compact-fr.txt --screenshot docs/compact-fr.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1080x1920 --script docs/second-es.txt --screenshot docs/second-es.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1920x1080 --script docs/landscape.txt --screenshot docs/landscape.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1080x1920 --script docs/ellipse.txt --screenshot docs/ellipse.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1080x1920 --script docs/ellipse-sheet.txt --screenshot docs/ellipse-sheet.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 1080x1920 --script docs/history.txt --screenshot docs/history.png
	$(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 720x1280 --script docs/results.txt --screenshot docs/results.png
	for l in en fr pt es; do $(SHOT_ENV) $(BUILD)/orvandel --prefs "" --system-language 10 --theme light --screen 720x1600 --script docs/error-$$l.txt --screenshot docs/error-$$l.png || exit 1; done

test: build format-check
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-asan FUZZ_ACTIONS=200000
	@$(MAKE) --no-print-directory web-test

# Every C++ file as .clang-format lays it out (`make format` rewrites them).
CXX_FILES = $$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
format-check: deps
	@clang-format --dry-run --Werror $(CXX_FILES) && echo "format: every C++ file as .clang-format lays it out"
format: deps
	clang-format -i $(CXX_FILES)

# The browser build: the same engine and screens compiled to WebAssembly with
# Debian's emscripten, and the page around it. Node and npm may come from
# another apt source than Debian's own, so they are looked for as commands.
WEB_BUILD := build-web
# python3-fonttools and python3-brotli cut the page's fonts to WOFF2;
# binaryen's wasm-split cuts the page's core in two.
WEB_PKGS  := emscripten binaryen chromium esbuild fonts-dejavu-core python3-fonttools python3-brotli
export NODE_PATH := /usr/share/nodejs
web-deps:
	@missing=""; \
	for p in $(WEB_PKGS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	command -v node >/dev/null 2>&1 || missing="$$missing nodejs"; \
	command -v npm >/dev/null 2>&1 || missing="$$missing npm"; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

web-core: deps web-deps
	@[ -x web/node_modules/google-closure-compiler-linux/compiler ] && [ -d web/node_modules/terser ] || (cd web && npm ci --no-audit --no-fund)
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DORV_WERROR=ON > /dev/null
	cmake --build $(WEB_BUILD) -j $(JOBS) --target orvandel-core orvandel-player

web: web-core
	node web/tools/assemble.mjs $(WEB_BUILD)/site $(WEB_BUILD)

# Serves the page on http://127.0.0.1:8080/ (PORT=... for another port).
PORT ?= 8080
serve: web
	node web/tools/serve.mjs --root $(WEB_BUILD)/site --port $(PORT)

# The browser build's player module against the native player, and the page
# in headless Chromium:
# its end-to-end checks, what its accessibility tree gives a screen reader,
# and the layout check on its DOM.
web-test: build web
	python3 tests/web/parity.py $(BUILD)/orvandel-cli $(WEB_BUILD)
	@[ -d web/node_modules/playwright-core ] && [ -d web/node_modules/axe-core ] || (cd web && npm ci --no-audit --no-fund)
	cd web && node --test tests/
	node web/tests/e2e.mjs $(WEB_BUILD)/site
	node web/tests/a11y.mjs $(WEB_BUILD)/site
	node web/tests/layout-check.mjs $(WEB_BUILD)/site

# The README's phone pictures of the page (docs/web-*.png).
web-screenshots: web
	@[ -d web/node_modules/playwright-core ] && [ -d web/node_modules/axe-core ] || (cd web && npm ci --no-audit --no-fund)
	node web/tests/e2e.mjs $(WEB_BUILD)/site --screenshots docs
	node web/tests/layout-check.mjs $(WEB_BUILD)/site --only "fr-FR 360x640" --screenshots $(WEB_BUILD)/shots
	cp $(WEB_BUILD)/shots/fr-FR-360x640-dark-compact.png docs/web-fr-dark.png

# Random user actions under AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_BUILD   ?= build-asan
FUZZ_ACTIONS ?= 2000000
# Then the hostile-input tables (scene, preference and consent files, player
# input, result links) under the same sanitizers.
fuzz-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_SANITIZE=ON -DORV_WERROR=ON > /dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target orvandel-fuzz orvandel-tests
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(ASAN_BUILD)/orvandel-fuzz --actions $(FUZZ_ACTIONS) --seed 11
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(ASAN_BUILD)/orvandel-tests --gtest_filter='Hostile*' --gtest_brief=1

fuzz: fuzz-asan

# Two players on one folder killed 200 times mid-solve: no damaged history,
# no solve older than 100 ms lost.
soak: build
	python3 bench/history_soak.py $(BUILD)/orvandel-cli 200

# Speed and memory against their targets, and the page's load in headless
# Chromium on a throttled phone; writes bench/RESULTS.md.
bench: build web
	$(BUILD)/orvandel-bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json
	/usr/bin/time -v -o $(BUILD)/player-time.txt $(BUILD)/orvandel-cli --prefs "" --script bench/script20.txt > /dev/null
	python3 bench/scalene_solves.py 10000 > $(BUILD)/solves.txt
	rm -f $(BUILD)/bench-prefs.txt
	/usr/bin/time -v -o $(BUILD)/solves-time.txt $(BUILD)/orvandel-cli --prefs $(BUILD)/bench-prefs.txt --script $(BUILD)/solves.txt > $(BUILD)/solves-out.txt
	$(SHOT_ENV) /usr/bin/time -v -o $(BUILD)/window-time.txt $(BUILD)/orvandel --prefs "" --first-frame
	@[ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund)
	node bench/page_load.mjs $(WEB_BUILD)/site --out $(BUILD)/page-load.json
	# The size map goes under the figures even when a target is missed (the
	# report's status, kept for the end).
	python3 bench/report.py $(BUILD)/bench.json $(BUILD)/player-time.txt $(BUILD)/window-time.txt \
	  $(BUILD)/solves-time.txt $(BUILD)/solves-out.txt $(BUILD)/bench-prefs.txt bench/RESULTS.md $(BUILD)/page-load.json; \
	status=$$?; \
	python3 bench/core_size.py $(WEB_BUILD)/orvandel-core.wasm $(WEB_BUILD)/orvandel-core.js.symbols src \
	  --rest $(WEB_BUILD)/orvandel-core.rest.wasm --out $(BUILD)/core-size.md > /dev/null && \
	printf '\n' >> bench/RESULTS.md && cat $(BUILD)/core-size.md >> bench/RESULTS.md && exit $$status

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
