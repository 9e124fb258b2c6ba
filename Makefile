# Thin wrapper around CMake and Ninja.
BUILD ?= build
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
DESTDIR ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The working copy of the demo that `make run` starts in; kept between runs.
RUN_DIR ?= demo-run

.PHONY: all programs test run run-fresh install uninstall clean configure

all: configure
	cmake --build $(BUILD)

# Run every time, so flags given now (CI's) apply to a build folder that
# exists already, and packages installed since are found.
# The prefix is given here too: the label program and its manual page name
# the installed demo's folder.
configure:
	@cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS) >/dev/null

# The two programs alone, without the test suite.
programs: configure
	cmake --build $(BUILD) --target pronset4 setup

# Installs what building and testing need (root or sudo), builds, runs
# every test side by side.
test:
	./tools/install-deps.sh test
	$(MAKE) all
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Installs what building and running need (root or sudo), builds the two
# programs and starts pronset4 in $(RUN_DIR), a copy of demo/ made on the
# first run and kept after it, so labels saved there survive.
run:
	./tools/install-deps.sh run
	$(MAKE) programs
	@if [ -d $(RUN_DIR) ]; then echo "pronset4 starts in $(CURDIR)/$(RUN_DIR) (kept from the last run; make run-fresh starts again from demo/)"; \
	else cp -r demo $(RUN_DIR) && echo "pronset4 starts in $(CURDIR)/$(RUN_DIR), a fresh copy of demo/"; fi
	@sleep 1
	cd $(RUN_DIR) && ../$(BUILD)/pronset4
	@echo "The labels of this run are in $(CURDIR)/$(RUN_DIR); the next make run starts there again."

# The same from a fresh copy of demo/: what the last runs saved is removed.
run-fresh:
	rm -rf $(RUN_DIR)
	$(MAKE) run

# The list of what was installed is kept with the installed documentation,
# so uninstall needs no build folder.
install: all
	DESTDIR="$(DESTDIR)" ./tools/install.sh $(BUILD) $(PREFIX)

uninstall:
	DESTDIR="$(DESTDIR)" ./tools/uninstall.sh $(DESTDIR)$(PREFIX)/share/doc/pronset4/installed-files.txt

clean:
	rm -rf $(BUILD)
