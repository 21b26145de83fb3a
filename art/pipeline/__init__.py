"""Turns the drawings into files."""
