// Opens a model the program wrote with an independent IFC reader and prints what the tests compare:
// the footings and bars it finds, the bars whose geometry leaves their footing's box, and the steel
// of the bars by class and diameter beside the totals the model states. With --check it exits 1
// unless every bar lies in its footing, every bar of the sets has a body, and the steel of the bars
// adds up to the totals per class and diameter.
//   node check-model.mjs MODEL.ifc [--check]
import { readFileSync } from 'node:fs';
import * as WebIFC from 'web-ifc';

const api = new WebIFC.IfcAPI();
await api.Init();
const model = api.OpenModel(new Uint8Array(readFileSync(process.argv[2])));

const ids = (type) => { const v = api.GetLineIDsWithType(model, type); const out = []; for (let i = 0; i < v.size(); ++i) out.push(v.get(i)); return out; };
const line = (id) => api.GetLine(model, id, false);

// World-space bounds of an element's meshes.
function bounds(id) {
  const box = { min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity] };
  const mesh = api.GetFlatMesh(model, id);
  for (let g = 0; g < mesh.geometries.size(); ++g) {
    const placed = mesh.geometries.get(g);
    const geometry = api.GetGeometry(model, placed.geometryExpressID);
    const vertices = api.GetVertexArray(geometry.GetVertexData(), geometry.GetVertexDataSize());
    const m = placed.flatTransformation;
    for (let i = 0; i < vertices.length; i += 6) {
      const [x, y, z] = [vertices[i], vertices[i + 1], vertices[i + 2]];
      const p = [m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13], m[2] * x + m[6] * y + m[10] * z + m[14]];
      for (let k = 0; k < 3; ++k) { box.min[k] = Math.min(box.min[k], p[k]); box.max[k] = Math.max(box.max[k], p[k]); }
    }
    geometry.delete();
  }
  return box;
}

const footings = ids(WebIFC.IFCFOOTING);
const bars = ids(WebIFC.IFCREINFORCINGBAR);
const footingAt = new Map();
for (const f of footings) footingAt.set(line(f).ObjectPlacement.value, bounds(f));

let sets = 0, outside = 0, meshes = 0, counted = 0;
const tolerance = 0.5;  // mm: the tessellation of a round bar
for (const b of bars) {
  const bar = line(b);
  const box = footingAt.get(bar.ObjectPlacement.value);
  const mesh = api.GetFlatMesh(model, b);
  meshes += mesh.geometries.size();
  const own = bounds(b);
  if (!box) { ++outside; continue; }
  for (let k = 0; k < 3; ++k)
    if (own.min[k] < box.min[k] - tolerance || own.max[k] > box.max[k] + tolerance) { ++outside; break; }
}

// The steel of the bars, from each set's weight and the bars it is given to.
const steel = {};
let totals = {};
for (const rel of ids(WebIFC.IFCRELDEFINESBYPROPERTIES)) {
  const r = line(rel);
  const set = line(r.RelatingPropertyDefinition.value);
  if (set.type !== WebIFC.IFCELEMENTQUANTITY) continue;
  const name = set.Name.value;
  const quantities = set.Quantities.map((q) => line(q.value));
  if (name === 'Qto_ReinforcingElementBaseQuantities') {
    const weight = quantities.find((q) => q.Name.value === 'Weight').WeightValue.value;
    const count = quantities.find((q) => q.Name.value === 'Count').CountValue.value;
    for (const o of r.RelatedObjects) {
      const bar = line(o.value);
      const key = `${bar.SteelGrade.value} ${bar.NominalDiameter.value}`;
      steel[key] = (steel[key] || 0) + weight;
      counted += count;
      ++sets;
    }
  } else if (name.endsWith('_Итого') || name.endsWith('Итого')) {
    for (const q of quantities) totals[q.Name.value] = (q.WeightValue ?? q.VolumeValue).value;
  }
}
for (const k of Object.keys(steel)) steel[k] = Math.round(steel[k] * 100) / 100;
const summary = { footings: footings.length, barSets: bars.length, setsWithQuantities: sets, bars: counted, barMeshes: meshes, outside, steel, totals };
console.log(JSON.stringify(summary));
api.CloseModel(model);

if (process.argv.includes('--check')) {
  const faults = [];
  if (footings.length === 0) faults.push('no footings');
  if (outside !== 0) faults.push(`${outside} bar sets leave their footing`);
  if (sets !== bars.length) faults.push(`${bars.length - sets} bar sets without quantities`);
  if (meshes !== counted) faults.push(`${meshes} bar bodies for ${counted} bars`);
  const grade = { 'A-I(A240)': 'A240', 'A-III(A400)': 'A400' };
  let stated = 0;
  for (const [name, value] of Object.entries(totals)) {
    const m = name.match(/^(A-I\(A240\)|A-III\(A400\)) Ø(\d+)$/);
    if (!m) continue;
    const key = `${grade[m[1]]} ${m[2]}`;
    stated += value;
    if (Math.abs((steel[key] ?? 0) - value) > 0.005) faults.push(`${key}: bars ${steel[key]} kg, totals ${value} kg`);
  }
  const bySize = Object.values(steel).reduce((a, b) => a + b, 0);
  if (Math.abs(bySize - stated) > 0.005 * Object.keys(steel).length) faults.push(`bars ${bySize} kg, totals ${stated} kg`);
  if (Math.abs(stated - totals['Всего']) > 0.005) faults.push(`sizes ${stated} kg, "Всего" ${totals['Всего']} kg`);
  for (const f of faults) console.error(f);
  process.exit(faults.length ? 1 : 0);
}
