# The two set-up commands: `make run` builds and starts the window, `make test` runs every test.
# Each installs the Debian packages it needs first, and only those.
.PHONY: run check test test-default test-asan test-tsan test-fuzz windows package bench fuzz format clean \
        deps-run deps-test web run-web test-web

FUZZ_SECONDS ?= 300

deps-run:
	@bash scripts/install-deps.sh run

deps-test:
	@bash scripts/install-deps.sh test

# Only the program itself, in its own build tree: no tests, no command-line program.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2; \
	  echo "On a machine without one: apt-get install xvfb, then xvfb-run -a make run" >&2; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory deps-run
	cmake --preset app
	cmake --build --preset app
	./build/app/frontend/qt/Pendulix

# The everyday loop: the optimised build and its tests (`ctest --preset default -L engine` and
# the other labels run a part of them), but for the Debian package installed on a minimal Debian
# system, which takes minutes.
check: deps-test
	cmake --preset default
	cmake --build --preset default
	ctest --preset default -LE '^system$$'

# The optimised build, the sanitizer builds, a short smoke run of every fuzz target, and the
# Windows build under wine.
test: test-default test-asan test-tsan test-fuzz windows test-web

test-default: check
	ctest --preset default -L '^system$$'

test-asan: deps-test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The marks in force read on some threads while another refreshes them.
test-tsan: deps-test
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan

test-fuzz: deps-test
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# The engine, the command-line program, the window and their tests cross-built for Windows and run under
# wine, headless; the command-line program's own tests, built natively in the same tree, drive
# pendulix-cli.exe too.
windows: deps-test
	cmake --preset windows
	cmake --build --preset windows
	ctest --preset windows

# The Debian package (build/default/pendulix_<version>_<arch>.deb), the Windows download
# (build/windows/Pendulix-<version>-win64.zip) and the page's files as a zip
# (build/web/Pendulix-<version>-web.zip).
package: deps-test
	cmake --preset default
	cmake --build --preset default --target package
	cmake --preset windows
	cmake --build --preset windows --target package
	cmake --preset web
	cmake --build --preset web --target web_package

bench: deps-test
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/pendulix-bench

# Each fuzz target for FUZZ_SECONDS, from its seed corpus: the fuzz preset's own tests run for
# longer, so that the targets and how they run are written once, in fuzz/. What they find stays
# in build/fuzz; a target that crashes or fails fails the run, after the end of its log is shown.
fuzz: deps-test
	cmake --preset fuzz
	cmake --build --preset fuzz
	PENDULIX_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz --verbose \
	  --timeout $$(( $(FUZZ_SECONDS) + 300 ))

# The page: the engine and the form in WebAssembly, its files assembled at the root of the web
# preset's tree, build/web, which a browser loads as it is.
web:
	@bash scripts/install-deps.sh web
	cmake --preset web
	cmake --build --preset web --target pendulix_web pendulix_web_standalone

# Builds the page and serves it on this machine only, until Ctrl+C.
WEB_PORT ?= 8080
run-web: web
	@echo "Pendulix in the browser: http://localhost:$(WEB_PORT)/ (Ctrl+C stops the server)"
	cd build/web && python3 -m http.server --bind 127.0.0.1 $(WEB_PORT)

# The engine in WebAssembly run by node against the command-line program's cases, and the page
# in headless Chromium.
test-web: deps-test
	cmake --preset web
	cmake --build --preset web
	ctest --preset web

# Rewrites every C++ file in the project's format; the test suite checks it.
format:
	git ls-files -co --exclude-standard '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
