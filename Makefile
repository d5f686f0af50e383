# make run   builds KORVIN and starts it
# make test  builds everything and runs every test
# make bench builds and runs the benchmarks
# Each target first installs what a fresh Debian 12 machine is missing.

BUILD ?= build

.PHONY: setup build run test bench clean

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

clean:
	rm -rf $(BUILD)
