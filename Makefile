# Thin front over the CMake presets. `make run` and `make test` work on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
PRESET ?= release
ARGS ?=
PREFIX ?=

.PHONY: all deps configure build run test test-sanitize bench bench-build format format-check tidy header-cycles install clean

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

# The figures of docs/performance.md. The clean build's time is a separate run: `make bench-build`.
bench: build
	build/$(PRESET)/bench/zintel_bench $(ARGS)
	@echo "The clean build's time: make bench-build (BUILD_JOBS=$(BUILD_JOBS))"

# A clean release build in a folder of its own, without the compiler cache, timed.
BUILD_JOBS ?= 8
bench-build: deps
	tools/build-time $(BUILD_JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# clang-tidy with .clang-tidy over every file under src/; it needs the build's compile_commands.json.
tidy: build/$(PRESET)/build.ninja
	tools/tidy --build build/$(PRESET) --jobs $(JOBS)

header-cycles:
	tools/header-cycles

# Installs the program and its content under PREFIX (default /usr/local): bin/zintel and share/zintel/content.
install: build
	cmake --install build/$(PRESET) --strip $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build
