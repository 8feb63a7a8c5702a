# Sourced by the build scripts: compiles go through ccache when it is installed.
# ccache refuses every compile that uses a precompiled header unless it may ignore the
# header's macros and time stamps; the header itself is built just before its users, so
# its fresh time stamp must not count either. Paths below the checkout and the build
# folder are hashed relative to it, so another clone hits the same entries. A
# precompiled header is known by its checksum file (CMakeLists.txt, tf_pch_checksum), not
# by its bytes, which differ each time it is built.
ccache_launcher=()
if command -v ccache >/dev/null; then
  ccache_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  export CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-1}"
fi
