# make run   builds KORVIN and starts it
# make test  builds everything and runs every test, then builds the suite
#            again under AddressSanitizer and UndefinedBehaviorSanitizer and
#            runs it there (the fuzz corpora replay as part of both runs)
# make bench builds and runs the benchmarks
# make install   installs KORVIN under PREFIX (default /usr/local) with its
#                desktop entry, icon and metadata, building it first if there
#                is no build; DESTDIR stages it
# make package   builds the Debian package $(BUILD)/korvin_<version>_<arch>.deb
# make fuzz  builds the libFuzzer targets with clang and runs each for
#            FUZZ_SECONDS seconds
# Each target first installs what a fresh Debian 12 machine is missing.

BUILD ?= build
PREFIX ?= /usr/local
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
FUZZ_TARGETS = fuzz_decimal fuzz_wholenumber fuzz_share fuzz_region fuzz_fieldcheck

# ccache, when present, makes a second build of unchanged sources cheap.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: setup build run test test-plain test-sanitize bench fuzz install package clean

setup:
	@./scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja $(LAUNCHER)
	cmake --build $(BUILD)

run: build
	./$(BUILD)/shell/korvin

test: test-plain test-sanitize

test-plain: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja $(LAUNCHER) -DKORVIN_SANITIZE=ON -DKORVIN_BENCH=OFF
	cmake --build $(SANITIZE_BUILD)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --no-tests=error -j $(JOBS)

bench: build
	./$(BUILD)/bench/korvin_bench

# An existing build is installed as it stands, so that "sudo make install"
# after "make build" leaves no files of root's in the build tree.
install:
	@[ -x $(BUILD)/shell/korvin ] || $(MAKE) build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja $(LAUNCHER) -DKORVIN_FUZZ=ON -DKORVIN_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) --target $(FUZZ_TARGETS)
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t || exit 1; \
		echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
		$(SANITIZER_ENV) ./$(FUZZ_BUILD)/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
			-artifact_prefix=$(FUZZ_BUILD)/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
