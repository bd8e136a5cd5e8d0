# make run    starts the program (its data folder lies beside it, in build/Syst/Data)
# make test   builds and runs every test, headless
# make bench  builds and runs the benchmarks
# make test-asan  builds with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs every test
# Each target first installs what is missing (Debian packages) and builds.

BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps build run test test-asan bench clean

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

ASAN_BUILD ?= build-asan

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMBOURELLE_ASAN=ON

# A sanitizer's first report stops the test that met it.
test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=halt_on_error=1:detect_stack_use_after_return=1 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	./$(BUILD)/bench/bench_startup
	./$(BUILD)/bench/bench_entry
	./$(BUILD)/bench/bench_clients
	./$(BUILD)/bench/bench_journal
	./$(BUILD)/bench/bench_journal_page
	./$(BUILD)/bench/bench_print
	./$(BUILD)/bench/bench_archives

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
