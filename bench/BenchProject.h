// A project as the tool holds it: a family's factory and, for each module, its configuration and
// documents, registered in the tool's order. Storing and loading go through the factory's
// Serialize with an archive over a memory file, as the tool saves and opens a project.
#pragma once

#include "TovanDuzozEvad.h"

class CBenchProject {
  public:
    virtual ~CBenchProject() = default;

    virtual CAbstractParamInterface& Tool() = 0;

    // The project archive as the tool saves it, written from the file's position; the file is
    // left at its start.
    void Store(CMemFile& file);
    // Loads the archive from the file's start.
    void Load(CMemFile& file);
};
