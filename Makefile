# Entry points: `make run` plays the client against the development server, `make test` runs every test.
# One job a core, fewer when free memory is short (scripts/build-jobs).
JOBS ?= $(shell scripts/build-jobs)
FRAMES ?= 20000
# The levels road plays a dozen levels in one session; its frames cost little wall time (about a second
# for 20000), so it gets a budget of its own rather than raising every road's.
LEVELS_FRAMES ?= 60000
# The new road plays the tutorials of a new device from its first level to the mode's, a dozen levels
# among them, so it has a budget of its own too.
NEW_FRAMES ?= 60000
SEED ?= 1
# The shop road's server date: inside the lair's winter look and the Dragon's Crawl's window, so that
# its world map counts that playthrough down, and the same on whatever day it runs. Half past the
# hour, so that the server's seeding and the player's load fall in one clock hour and the hourly
# lucky-charm refill happens in every run or in none.
SHOP_DATE ?= 2027-02-07 12:30:00
# The shop event road's server date: inside the shipped Spring Market, the dynamic shop event.
SHOP_EVENT_DATE ?= 2027-03-08 12:30:00
# The levels road's server date: a day of the shipped event rotation's experience event, so that its
# levels' drops and rewards are those of that event on whatever day it runs (a double-loot day doubles
# the booster cap the road checks).
LEVELS_DATE ?= 2026-12-30 12:30:00
# The returning road's server date: a day of the rotation's special shop, whose event raises neither a
# level's gold nor its experience, so that its rewards read the same figures on whatever day it runs.
RETURNING_DATE ?= 2026-12-26 12:30:00
# The pvp road's server date: inside the shipped soul-stone event of the mode's shop, so that its shop
# offers the event's packs on whatever day it runs.
PVP_DATE ?= 2027-02-14 12:30:00
FUZZ_SECONDS ?= 30
# Line tables are all a sanitizer report needs; full debug information would triple the build tree,
# and compressed (-gz) they take a tenth of the tree less. Unoptimised sanitized objects compile in two
# thirds of the time, and the suite still runs in minutes.
DEBUG_FLAGS ?= -g1 -gz -O0

.PHONY: all deps run test bench fuzz clean release-build test-build check-alone

all: release-build

deps:
	@scripts/install-deps

release-build: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTF_BUILD_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS)

# The benchmarks are compiled here too, though neither linked nor run, so that a change that breaks one
# fails the tests and not the next `make run`.
test-build: deps
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$(DEBUG_FLAGS)" \
		-DTF_SANITIZE=ON -DTF_WERROR=ON -DTF_BUILD_BENCH=ON -DTF_BENCH_COMPILE_ONLY=ON -DTF_DEVELOPER_TOOLS=ON -DTF_UNITY=ON -DTF_SHARED_LAYERS=ON >/dev/null
	@cmake --build build/test -j $(JOBS)

# The roads: a returning player from boot through boss selection, the lair and the world map to its
# first level, fought and won under the auto-fight, its chests and rewards; a returning player through
# every lair screen by touch; a returning player collecting the gift of the social hub's mailbox, switching the language in the settings, and adding, accepting and inspecting friends, and moving the account to a second device with a fresh code; a returning player buying boosters in the shop; a returning player in the lair and the shop during a dynamic shop event; a returning player playing levels of different kinds in one session, the outpost after the first; a returning player playing campaign levels with its class skill tree's passives, each named in the log with what it did; a returning player's arena battle fought to its end; and a new device up to the initial tutorial. Each exits non-zero unless it reached its end. FRAMES caps each run (LEVELS_FRAMES the levels road's, NEW_FRAMES the new road's); every stage has its own budget.
run: release-build
	@TF_CLOCK_OFFSET=$$(( $$(date -u -d '$(RETURNING_DATE)' +%s) - $$(date -u +%s) )) scripts/run-local build/release/bin --frames $(FRAMES) --seed $(SEED) --script returning
	@TF_CLOCK_OFFSET=$$(( $$(date -u -d '$(LEVELS_DATE)' +%s) - $$(date -u +%s) )) scripts/run-local build/release/bin --frames $(FRAMES) --seed $(SEED) --script lair
	@scripts/run-local build/release/bin --frames $(FRAMES) --seed $(SEED) --script social
	@TF_CLOCK_OFFSET=$$(( $$(date -u -d '$(SHOP_DATE)' +%s) - $$(date -u +%s) )) scripts/run-local build/release/bin --frames $(FRAMES) --seed $(SEED) --script shop
	@TF_CLOCK_OFFSET=$$(( $$(date -u -d '$(SHOP_EVENT_DATE)' +%s) - $$(date -u +%s) )) scripts/run-local build/release/bin --frames $(FRAMES) --seed $(SEED) --script shopevent
	@TF_CLOCK_OFFSET=$$(( $$(date -u -d '$(LEVELS_DATE)' +%s) - $$(date -u +%s) )) scripts/run-local build/release/bin --frames $(LEVELS_FRAMES) --seed $(SEED) --script levels
	@TF_CLOCK_OFFSET=$$(( $$(date -u -d '$(LEVELS_DATE)' +%s) - $$(date -u +%s) )) scripts/run-local build/release/bin --frames $(LEVELS_FRAMES) --seed $(SEED) --script campaign
	@TF_CLOCK_OFFSET=$$(( $$(date -u -d '$(PVP_DATE)' +%s) - $$(date -u +%s) )) scripts/run-local build/release/bin --frames $(FRAMES) --seed $(SEED) --script pvp
	@scripts/run-local build/release/bin --frames $(NEW_FRAMES) --seed $(SEED) --script new

# The fuzz targets run briefly first so that CTest's summary is the last thing printed.
test: test-build
	@scripts/run-fuzz $(FUZZ_SECONDS)
	@cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTF_BUILD_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS)
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

# Every source of src/, tests/, tools/ and bench/ compiles on its own, not only in the test build's
# batches: a syntax-only pass of each with its flags, in a tree of its own (build/alone). Not run by CI.
check-alone: deps
	@scripts/check-compile-alone --jobs $(JOBS)

fuzz: deps
	@scripts/run-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
