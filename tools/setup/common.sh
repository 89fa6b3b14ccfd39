# What ./play and ./test share. Source it from the top of the checkout.

# install_packages [LIST]: the packages of LIST (tools/setup/packages.txt) that are missing.
install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(grep -v '^#' "${1:-tools/setup/packages.txt}")
  command -v node >/dev/null || wanted+=" nodejs"
  command -v npm >/dev/null || wanted+=" npm"
  for package in $wanted; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qy --no-install-recommends "${missing[@]}"
}

install_motifs_and_fonts() {
  cmp -s package-lock.json node_modules/.installed-lock && return 0
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.installed-lock
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  install_packages
  install_motifs_and_fonts
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  ninja -C "$folder" "$@"
}

# build_web: the browser game in build/web/site, with all that it is made from.
build_web() {
  build release build assets  # the baked assets, which the page's own are made from
  install_packages tools/setup/web-packages.txt
  tools/setup/web-libraries
  export NODE_PATH=/usr/share/nodejs  # where Debian keeps the modules that emcc's optimiser needs
  [ -f build/web/build.ninja ] || cmake --preset web >/dev/null
  ninja -C build/web
}
