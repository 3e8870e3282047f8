#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building, running and testing need.
# Idempotent: asks apt only for what is missing. Works as root or through sudo.
set -euo pipefail

packages=(
  # tool chain
  g++ cmake ninja-build pkg-config git clang-format
  # the runtime heap's allocator
  libmimalloc-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets (libFuzzer comes with clang's runtime)
  clang libclang-rt-14-dev
  # windows, fonts, images
  libsdl2-dev libfreetype-dev libpng-dev libjpeg-dev fonts-dejavu-core fonts-dejavu-extra
  # shaders
  glslang-dev glslang-tools spirv-tools spirv-headers libspirv-cross-c-shared-dev spirv-cross
  # Vulkan with Mesa's CPU driver and the validation layer, Xlib for window surfaces
  libvulkan-dev mesa-vulkan-drivers vulkan-validationlayers vulkan-tools libx11-dev
  # a display for window tests on machines without one
  xvfb xauth
  # peers of the benchmarks: JSON reader, glTF and OBJ importers, matrix products, software renderer
  rapidjson-dev libtinygltf-dev libtinyobjloader-dev libglm-dev libosmesa6-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "All dependencies are installed."
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages: ${missing[*]}; run this script as root or install sudo." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
