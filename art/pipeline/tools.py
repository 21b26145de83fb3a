"""The Debian packages that rendering needs."""

import importlib
import os
import subprocess

PACKAGES = ("librsvg2-bin", "fonts-dosis", "python3-pil", "python3-numpy", "lame")


def _is_installed(package):
    query = subprocess.run(["dpkg-query", "--show", "--showformat=${db:Status-Status}", package],
                           capture_output=True, text=True, check=False)
    return query.stdout == "installed"


def install_missing():
    missing = [package for package in PACKAGES if not _is_installed(package)]
    if not missing:
        return
    print("Installing", ", ".join(missing), flush=True)
    apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
    subprocess.run([*apt, "update"], check=True)
    subprocess.run([*apt, "install", "--yes", "--no-install-recommends", *missing], check=True)
    importlib.invalidate_caches()
