# The front door. CMake does the building, twice: for the host in build/host and for DOS in build/dos.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 4
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: dist run build test bench fuzz format check-format tidy packages clean

# What a user copies to a DOS disk, in build/dist and packed as build/lumivant.zip.
dist: packages build/host/build.ninja build/dos/build.ninja
	@cmake --build build/host --target tools/all
	@cmake --build build/dos
	@cmake --build build/host --target archive
	@find build/dos -name 'LV*.map' -exec head -qn1 {} +

# Lumivant at work in DOSBox. Without a display the same steps are taken unseen, and leave screenshots.
run: dist
ifdef DISPLAY
	@mkdir -p build/run && cp build/dist/* build/run
	@dosbox -conf tools/demo.conf
else
	@cmake --build build/host --target demo
	@build/host/tests/dos/demo
endif

build: dist
	@cmake --build build/host

# A test that fails is run once more, for DOSBox's rare slips under load (docs/testing.md).
test: check-format build
	@ctest --test-dir build/host -j$(JOBS) --output-on-failure --repeat until-pass:2

bench: build
	@build/host/bench/bench

# Mutated files and command tails for the readers of outside data, for FUZZ_SECONDS on FUZZ_JOBS cores. What makes
# them fail is kept in build/fuzz/findings.
fuzz: build/fuzz/build.ninja
	@cmake --build build/fuzz
	@mkdir -p build/fuzz/findings
	@build/fuzz/tests/fuzz/fuzz -fork=$(FUZZ_JOBS) -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 \
		-max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus
	@! ls build/fuzz/findings | grep .

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: build/host/build.ninja
	@find src tools -name '*.cpp' | xargs -P$(JOBS) -n4 clang-tidy --quiet -p build/host

packages:
	@tools/install_packages.sh

clean:
	rm -rf build compile_commands.json

build/host/build.ninja: | packages
	@cmake -B build/host -G Ninja --log-level=WARNING
	@ln -sf build/host/compile_commands.json .

build/fuzz/build.ninja: | packages
	@cmake -B build/fuzz -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++ -DFUZZING=ON

build/dos/build.ninja: | packages
	@cmake -B build/dos -G Ninja --log-level=WARNING --toolchain cmake/dos_toolchain.cmake
