# The two set-up commands: `make run` starts the program, `make test` runs every test.
# Both install what they need first.
.PHONY: deps build run test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); try: xvfb-run make run" >&2; \
	  exit 1; \
	fi
	./build/default/frontend/Pendulix

test: build
	ctest --preset default

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/pendulix-bench

clean:
	rm -rf build
