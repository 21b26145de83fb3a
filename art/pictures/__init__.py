"""One module or package for each family of pictures; see art/README.md."""
