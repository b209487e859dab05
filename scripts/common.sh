# Shared by the play, test and benchmark commands: the packages the build needs, and those
# that only the benchmarks and the fuzz target need.
build_packages=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation2)
bench_packages=(valgrind xvfb openbox)
fuzz_packages=(clang-14 libclang-rt-14-dev)
