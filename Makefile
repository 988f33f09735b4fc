# The README's commands. Every target first installs what is missing.
BUILD_DIR := build
ASAN_DIR := build-asan
FUZZ_DIR := build-fuzz
# Seconds each fuzzer runs for in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps build build-asan build-fuzz run test fuzz bench assets format

deps:
	@./tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPENDRA_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

build-fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DPENDRA_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

run: build
	./$(BUILD_DIR)/pendra

test: build build-asan build-fuzz
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)
	./tools/run-fuzzers.sh $(FUZZ_DIR) 0

fuzz: build-fuzz
	./tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	./tools/run-benchmarks.sh $(BUILD_DIR)

assets: build
	./$(BUILD_DIR)/pendra_assetgen res

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
