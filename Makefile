# The README's commands. Every target first installs what is missing.
BUILD_DIR := build
ASAN_DIR := build-asan
FUZZ_DIR := build-fuzz
# Seconds each fuzzer runs for in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS := $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
# CMake's own make runs below this one; its "Entering directory" lines are noise.
MAKEFLAGS += --no-print-directory

.PHONY: deps configure build build-game build-asan build-fuzz run install package test fuzz soak bench assets docs format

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

build-fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DPENDRA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

run: build-game
	./$(BUILD_DIR)/pendra

# DESTDIR, when given, is put in front of PREFIX, as packaging tools expect.
install: build-game
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build-game
	cd $(BUILD_DIR) && cpack

test: build build-asan build-fuzz
	./tools/run-tests.sh $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)

fuzz: build-fuzz
	./tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The long soak under AddressSanitizer and UndefinedBehaviorSanitizer; the console goes to a log.
SOAK_STEPS := 450000
soak: build-asan
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=tests/lsan.supp \
		./$(ASAN_DIR)/pendra_soak $(SOAK_STEPS) > $(ASAN_DIR)/soak.log
	tail -n 1 $(ASAN_DIR)/soak.log

bench: build
	./tools/run-benchmarks.sh $(BUILD_DIR)

# The engine's reference into build/docs/html; an undocumented public declaration fails it.
docs: configure
	@cmake --build $(BUILD_DIR) --target docs

assets: build
	./$(BUILD_DIR)/pendra_assetgen res

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
