# Shared by the play, test and benchmark commands: the packages the build needs.
build_packages=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation2)
# What playing needs beyond building: Qt's own words in Russian; what only the
# benchmarks and the fuzz target need.
play_packages=(qt6-translations-l10n)
bench_packages=(valgrind xvfb openbox)
fuzz_packages=(clang-14 libclang-rt-14-dev)
# The test command also holds the sources to the project's .clang-format.
format_packages=(clang-format)
