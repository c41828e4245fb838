# Runs the link of the page's program (CMake's launcher for it) and fails where ASYNCIFY was
# given a function to make resumable that the program has not: the list was read from a
# program linked otherwise, and a function that may wait would be left as it is.
#   sh web/asyncify_link.sh LINK COMMAND...
log=$(mktemp) || exit 1
"$@" 2>"$log"
status=$?
cat "$log" >&2
if grep -q 'onlylist contained a non-existing function name' "$log"; then
    echo "asyncify_link.sh: ASYNCIFY's list names a function the program has not" >&2
    status=1
fi
rm -f "$log"
exit $status
