# The two everyday commands are `make run` and `make test`; both install what
# is missing first (scripts/install-deps.sh, Debian packages only): `make run`
# only what the two programs need, the other targets also what the tests,
# benchmarks, the package and the fuzzers use.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 15
FUZZ_TARGETS = options pla expression batch
JOBS       ?= $(shell nproc)
PEERS_PER_SET ?= 6

.PHONY: all deps configure build run test test-sanitize fuzz bench bench-peers bench-reference hunt screenshot package check-format tidy clean

all: build

deps:
	./scripts/install-deps.sh

configure:
	./scripts/install-deps.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTERMWERK_TESTS=ON -DTERMWERK_BENCH=ON

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Builds only the two programs. A new build folder is set up without tests
# and benchmarks; one that `make test` set up keeps them, and `make test`
# turns them back on after this.
run:
	./scripts/install-deps.sh run
	@[ -f $(BUILD)/CMakeCache.txt ] || \
	  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTERMWERK_TESTS=OFF -DTERMWERK_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target termwerk termwerk-cli
	$(BUILD)/termwerk

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	./scripts/install-deps.sh test
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERMWERK_SANITIZE=ON -DTERMWERK_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, in a clang build of its own. New
# inputs go to $(FUZZ_BUILD)/corpus, a finding to $(FUZZ_BUILD)/findings;
# the committed seeds in fuzz/corpus are only read.
fuzz:
	./scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTERMWERK_FUZZ=ON -DTERMWERK_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/findings; \
	  log=$(FUZZ_BUILD)/fuzz_$$t.log; \
	  echo "== fuzz_$$t, $(FUZZ_SECONDS) s"; \
	  ./$(FUZZ_BUILD)/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$t- \
	    $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t > $$log 2>&1 \
	    || { tail -n 40 $$log; echo "fuzz_$$t found a fault: $(FUZZ_BUILD)/findings/"; exit 1; }; \
	  grep -E "^stat::(number_of_executed_units|new_units_added)" $$log; \
	done

# Every benchmark but the step-by-step reference timing, which takes minutes.
bench: build
	@for b in $(BUILD)/bench_*; do \
	  case $$b in *_reference) continue ;; esac; \
	  echo "== $$b"; $$b --benchmark_min_time=0.5 || exit 1; \
	done

# Side by side with Espresso (built from the npm package's C sources in
# $(BUILD)/peers; needs npm) and CBC, each run a process of its own: start-up,
# the hard set, the families with the hunt's finds (plain and hazard-free,
# each family's slowest named), and circuits of the classic kinds against
# espresso -Dso. Opt-in: it downloads, and a peer may take a minute per
# function. PEERS_ONLY=startup,hard,families,hazard,circuits picks parts.
bench-peers: build
	python3 scripts/bench_peers.py $(BUILD) $(PEERS_PER_SET)

# Hunts for hard functions anew (bench/hunt.cpp) and keeps them in
# bench/data/hunt.txt, which bench_exact and bench-peers read.
hunt: build
	./$(BUILD)/hunt > bench/data/hunt.txt

bench-reference: build
	./$(BUILD)/bench_minimise_reference

# The window's pages, and the first page of solutions of the page Übung's
# worksheet (pdftoppm from poppler-utils, a test package).
screenshot: build
	./$(BUILD)/termwerk-screenshot docs/termwerk.png docs/kv-diagramm.png docs/loesungsweg.png \
	  docs/kv-freie-zeilen.png docs/kv-hasardfrei.png docs/uebung.png $(BUILD)/arbeitsblatt.pdf \
	  docs/mehrere-ausgaenge.png docs/schaltung.png
	pdftoppm -png -r 60 -f 6 -l 6 -singlefile $(BUILD)/arbeitsblatt.pdf docs/arbeitsblatt

# The Debian package from the Release build: $(BUILD)/termwerk_<version>_amd64.deb.
# It holds the two programs and their data, so only those are built: a new
# build folder is set up without tests and benchmarks, as for `make run`,
# and cpack builds nothing more (data/package.cmake).
package:
	./scripts/install-deps.sh package
	@[ -f $(BUILD)/CMakeCache.txt ] || \
	  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTERMWERK_TESTS=OFF -DTERMWERK_BENCH=OFF
	cmake --build $(BUILD) -j$(JOBS) --target termwerk termwerk-cli termwerk_data
	cd $(BUILD) && cpack -G DEB

# Names each C++ file that .clang-format would change (clang-format, a test
# package); changes nothing.
check-format:
	./scripts/install-deps.sh test
	./scripts/check-format.sh

# clang-tidy (.clang-tidy) on the .cpp files changed since TIDY_BASE, with
# the build folder's compile commands (the moc files a test includes come
# from the build).
TIDY_BASE ?= HEAD~1
tidy: build
	BUILD=$(BUILD) ./scripts/tidy-changed.sh $(TIDY_BASE)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
