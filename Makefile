# The README's commands. Every target first installs what is missing.
BUILD_DIR := build
ASAN_DIR := build-asan
JOBS := $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# CMake's own make runs below this one; its "Entering directory" lines are noise.
MAKEFLAGS += --no-print-directory

.PHONY: deps configure build build-game build-asan run install package test bench assets format

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program and its libraries: the first window comes before any test is compiled.
build-game: configure
	@cmake --build $(BUILD_DIR) --target pendra -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPENDRA_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

run: build-game
	./$(BUILD_DIR)/pendra

# DESTDIR, when given, is put in front of PREFIX, as packaging tools expect.
install: build-game
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build-game
	cd $(BUILD_DIR) && cpack

test: build build-asan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./tools/run-benchmarks.sh $(BUILD_DIR)

assets: build
	./$(BUILD_DIR)/pendra_assetgen res

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
