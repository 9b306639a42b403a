"""The calculator's command line as the test scripts take it: [--emulator PROGRAM] BOILERFN."""
import os


def command(args):
    """The command that runs the calculator (under its emulator, if one is given) and the
    arguments that follow it."""
    prefix = []
    if args[:1] == ["--emulator"]:
        prefix.append(args[1])
        args = args[2:]
    return prefix + [os.path.abspath(args[0])], args[1:]
