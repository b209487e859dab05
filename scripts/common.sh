# Shared by the play and test commands: the packages the build needs.
build_packages=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation2)
