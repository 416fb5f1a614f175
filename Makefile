# The two set-up commands: `make run` starts the program, `make test` runs every test.
# Both install what they need first.
.PHONY: deps deps-test build run test test-default test-asan test-fuzz windows bench fuzz clean

FUZZ_SECONDS ?= 300
FUZZERS := parse_fuzzer format_fuzzer calculate_fuzzer extended_fuzzer jsonl_fuzzer

# What building and starting the program needs; deps-test adds what the tests and tools need.
deps:
	@bash scripts/install-deps.sh run

deps-test:
	@bash scripts/install-deps.sh test

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); try: xvfb-run make run" >&2; \
	  exit 1; \
	fi
	./build/default/frontend/qt/Pendulix

# The optimised build, the sanitizer build, a short smoke run of every fuzz target, and the
# Windows build under wine.
test: test-default test-asan test-fuzz windows

test-default: deps-test build
	ctest --preset default

test-asan: deps-test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test-fuzz: deps-test
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# The engine, the companion and the engine's tests cross-built for Windows and run under wine,
# headless; then the companion's own tests drive pendulix-cli.exe through wine.
WINE_ENV := LC_ALL=C WINEDEBUG=-all WINEPREFIX=$(CURDIR)/build/windows/wineprefix
windows: deps-test build
	cmake --preset windows
	cmake --build --preset windows
	ctest --preset windows
	$(WINE_ENV) PENDULIX_CLI_COMMAND="wine $(CURDIR)/build/windows/tools/pendulix-cli.exe" \
	  ./build/default/tests/tools/pendulix_cli_tests --gtest_brief=1

bench: deps-test
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/pendulix-bench

# Each fuzz target for FUZZ_SECONDS, from its seed corpus; what it finds stays in build/fuzz.
fuzz: deps-test
	cmake --preset fuzz
	cmake --build --preset fuzz
	@for f in $(FUZZERS); do \
	  echo "== $$f for $(FUZZ_SECONDS) s"; \
	  mkdir -p build/fuzz/fuzz/found/$$f build/fuzz/fuzz/artifacts; \
	  ./build/fuzz/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -max_len=4096 -print_final_stats=1 -artifact_prefix=build/fuzz/fuzz/artifacts/ \
	    build/fuzz/fuzz/found/$$f fuzz/corpus/$$f 2>&1 | grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==|#[0-9]+ +DONE)' ; \
	done

clean:
	rm -rf build
