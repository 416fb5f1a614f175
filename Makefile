# The two set-up commands: `make run` starts the program, `make test` runs every test.
# Both install what they need first.
.PHONY: deps build run test test-default test-asan test-fuzz bench fuzz clean

FUZZ_SECONDS ?= 300
FUZZERS := parse_fuzzer format_fuzzer calculate_fuzzer extended_fuzzer jsonl_fuzzer

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	@./build/default/tools/pendulix-cli; true

# The optimised build, the sanitizer build, and a short smoke run of every fuzz target.
test: test-default test-asan test-fuzz

test-default: build
	ctest --preset default

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/pendulix-bench

# Each fuzz target for FUZZ_SECONDS, from its seed corpus; what it finds stays in build/fuzz.
fuzz: deps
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
