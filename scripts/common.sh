# Shared by the play and test commands: the packages the build needs.
build_packages=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation2)
# What playing needs beyond building: Qt's own words in Russian.
play_packages=(qt6-translations-l10n)
