#!/usr/bin/env bash
# exports.sh LIBRARY HOST: the library exports its C-style functions, and neither exports a name that no public header has.
set -euo pipefail
library=$1 host=$2
cd "$(dirname "$0")/.."

# The function, class or namespace with which each exported name begins, leaving out the standard library's.
exported() {
  nm --dynamic --defined-only --demangle "$1" | cut -c20- |
    sed -E 's/^(typeinfo name|typeinfo|vtable|VTT|guard variable) for //; s/^(non-)?virtual thunk to //' |
    grep -vE '^([^(]*[ <])?(std|__gnu_cxx)::|^_|^operator |^decltype' | sed -E 's/^zynhost:://' | grep -oE '^\w+' | sort -u
}

functions=(
  zyndbOpenObject zyndbOpenZynDbObject zyndbOpenZynDbEntity zyndbHandEnt zyndbGetObjectId IsValidSS FillSSToName
  IsEqualName zynut{NewRb,RelRb,BuildList,Printf,Polar} zyn_{malloc,free,_msize,realloc,calloc,_strdup}
  zyndb{,Set}HostApplicationServices zynSysRegistry zynTransactionManagerPtr getDefaultGlobals GetModuleDesc
  c{4,5}ObjId{IsEqualTo,IsLessThan,IsGreaterThan,LessThanOrEqual,GreaterThanOrEqual} c4ObjIdNotEqualTo Real2String
  GetZynDb{BomTable,DataTable,TitleBlk,FrameBlk} SetCurPaperSizeAndScale
)
missing=$(comm -23 <(printf '%s\n' "${functions[@]}" | sort) <(exported "$library"))

public=$(grep -rhoE --include='*.h' '\w+' include platform host/include | sort -u)
internal=$(comm -23 <({ exported "$library" && exported "$host"; } | sort -u) <(echo "$public"))

[[ -z $missing ]] || echo "Not exported:" $missing
[[ -z $internal ]] || echo "Exported, but internal:" $internal
[[ -z $missing$internal ]]
