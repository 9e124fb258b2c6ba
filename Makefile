# Thin wrapper around CMake and Ninja.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all test run clean configure

all: configure
	cmake --build $(BUILD)

configure:
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

test: all
	cd $(BUILD) && ctest --output-on-failure -j2

# Installs what a fresh Debian machine lacks (needs root or sudo), builds,
# and starts pronset4 in a fresh copy of demo/.
run:
	./tools/install-deps.sh
	$(MAKE) all
	rm -rf $(BUILD)/demo-run && cp -r demo $(BUILD)/demo-run
	cd $(BUILD)/demo-run && ../pronset4

clean:
	rm -rf $(BUILD)
