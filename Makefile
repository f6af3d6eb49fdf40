# The two commands: `make run` and `make test`. Both install what is missing first: `make run` what building and
# running the program needs, `make test` that and what the tests add. `make fuzz` runs the fuzz targets longer than
# CI does (FUZZ_SECONDS each).
JOBS    ?= $(shell nproc)
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD   ?= build-san
# The normal pass builds the benchmarks; timing them under the sanitizers would say nothing.
CMAKE_FLAGS += -DVANDRETH_SANITIZE=ON -DVANDRETH_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
else
BUILD   ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif
# The program's own build, without the tests: its objects are the test build's, so ccache serves either from the other.
RUN_BUILD ?= $(BUILD)-run
PROGRAM_DIR ?= $(HOME)/Vandreth
FUZZ_SECONDS ?= 120

export ASAN_OPTIONS = detect_leaks=0
export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1

.PHONY: deps program-deps configure build test run bench install uninstall fuzz clean

deps:
	@scripts/install-deps --tests

program-deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

$(RUN_BUILD)/build.ninja: CMakeLists.txt | program-deps
	cmake -S . -B $(RUN_BUILD) -G Ninja $(CMAKE_FLAGS) -DVANDRETH_TESTS=OFF

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: program-deps $(RUN_BUILD)/build.ninja
	cmake --build $(RUN_BUILD) -j $(JOBS)
	cmake --install $(RUN_BUILD) --prefix "$(PROGRAM_DIR)"
	scripts/desktop-entry install "$(PROGRAM_DIR)"

# The desktop's entry and icons go; the program folder stays with its seasons.
uninstall:
	scripts/desktop-entry remove

run: install
	cd "$(PROGRAM_DIR)" && ./vandreth

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done

fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz

clean:
	rm -rf build build-san build-run build-san-run build-fuzz
