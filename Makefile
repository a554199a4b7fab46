# Thin front over the CMake presets. `make run` and `make test` work on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
PRESET ?= release
ARGS ?=
PREFIX ?=

.PHONY: all deps configure build run test test-sanitize bench format format-check install clean

all: build

deps:
	@tools/ensure-packages

build/$(PRESET)/build.ninja: | deps
	cmake --preset $(PRESET) >/dev/null

configure: deps
	cmake --preset $(PRESET)

build: deps build/$(PRESET)/build.ninja
	cmake --build --preset $(PRESET) -j $(JOBS)

# The game's content once it has its first scene; until then the engine's showcase.
RUN_CONTENT = $(if $(wildcard content/Scenes/Logo_qv.scene),content,tests/data/showcase)

run: build
	build/$(PRESET)/zintel --content $(RUN_CONTENT) --windowed $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-sanitize:
	$(MAKE) test PRESET=sanitize

bench: build
	build/$(PRESET)/bench/zintel_bench $(ARGS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Installs the program and its content under PREFIX (default /usr/local): bin/zintel and share/zintel/content.
install: build
	cmake --install build/$(PRESET) --strip $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build
