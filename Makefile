# make run    starts the program (its data folder lies beside it, in build/Syst/Data)
# make test   builds and runs every test, headless
# make bench  builds and runs the benchmarks
# Each target first installs what is missing (Debian packages) and builds.

BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test bench clean

all: build

deps:
	@./scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tambourelle

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	./$(BUILD)/bench/bench_startup
	./$(BUILD)/bench/bench_entry
	./$(BUILD)/bench/bench_clients
	./$(BUILD)/bench/bench_print

clean:
	rm -rf $(BUILD)
