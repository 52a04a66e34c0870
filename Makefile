# The two everyday commands are `make run` and `make test`; both install what
# is missing first (scripts/install-deps.sh, Debian packages only).

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: all deps configure build run test test-sanitize bench bench-reference screenshot package clean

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

# Every benchmark but the step-by-step reference timing, which takes minutes.
bench: build
	@for b in $(BUILD)/bench_*; do \
	  case $$b in *_reference) continue ;; esac; \
	  echo "== $$b"; $$b --benchmark_min_time=0.5 || exit 1; \
	done

bench-reference: build
	./$(BUILD)/bench_minimise_reference

screenshot: build
	./$(BUILD)/termwerk-screenshot docs/termwerk.png

# The Debian package from the Release build: $(BUILD)/termwerk_<version>_amd64.deb.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
