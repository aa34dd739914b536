#pragma once

namespace Bake {

class Job;

/// Turns the text layers of "Name.blueprint" into the binary blueprint "Name.bytes" (docs/blueprints.md).
void BakeBlueprint(Job& job);

}  // namespace Bake
