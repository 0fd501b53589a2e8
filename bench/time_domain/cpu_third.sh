#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# Runs bench_time_domain under a third of one core: a cgroup (v1 cpu
# controller) allowed 3.3 ms of CPU in every 10 ms, so that a frame cannot
# borrow the rest of a long period. Needs write access to the cgroup tree
# (root in a container); the group is removed afterwards.
#   bench/time_domain/cpu_third.sh build/bench_time_domain [--runs N]
set -eu
bench=$1
shift
group=/sys/fs/cgroup/cpu/tolvik_bench_$$
mkdir "$group"
trap 'rmdir "$group"' EXIT
echo 10000 > "$group/cpu.cfs_period_us"
echo 3333 > "$group/cpu.cfs_quota_us"
sh -c 'echo $$ > "$1/cgroup.procs"; shift; exec "$@"' sh "$group" "$bench" "$@"
