# make run   builds KORVIN and starts it
# make test  builds everything and runs every test
# make bench builds and runs the benchmarks
# make install   installs KORVIN under PREFIX (default /usr/local) with its
#                desktop entry, icon and metadata, building it first if there
#                is no build; DESTDIR stages it
# make package   builds the Debian package $(BUILD)/korvin_<version>_<arch>.deb
# Each target first installs what a fresh Debian 12 machine is missing.

BUILD ?= build
PREFIX ?= /usr/local

.PHONY: setup build run test bench install package clean

setup:
	@./scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/shell/korvin

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --no-tests=error

bench: build
	./$(BUILD)/bench/korvin_bench

# An existing build is installed as it stands, so that "sudo make install"
# after "make build" leaves no files of root's in the build tree.
install:
	@[ -x $(BUILD)/shell/korvin ] || $(MAKE) build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
