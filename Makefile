# The two set-up commands: `make run` starts the program, `make test` runs every test.
# Both install what they need first.
.PHONY: deps build run test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	@./build/default/tools/pendulix-cli; true

test: build
	ctest --preset default

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/pendulix-bench

clean:
	rm -rf build
