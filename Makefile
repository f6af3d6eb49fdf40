# The two commands: `make run` and `make test`. Both install what is missing first. `make fuzz` runs the fuzz
# targets longer than CI does (FUZZ_SECONDS each).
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
PROGRAM_DIR ?= $(HOME)/Vandreth
FUZZ_SECONDS ?= 120

export ASAN_OPTIONS = detect_leaks=0
export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build test run bench install fuzz clean

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix "$(PROGRAM_DIR)"

run: install
	cd "$(PROGRAM_DIR)" && ./vandreth

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done

fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz

clean:
	rm -rf build build-san build-fuzz
