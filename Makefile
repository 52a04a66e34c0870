# The two everyday commands are `make run` and `make test`; both install what
# is missing first (scripts/install-deps.sh, Debian packages only).

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: all deps configure build run test test-sanitize bench screenshot clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/termwerk

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERMWERK_SANITIZE=ON -DTERMWERK_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.5 || exit 1; done

screenshot: build
	./$(BUILD)/termwerk-screenshot docs/termwerk.png docs/loesungsweg.png

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
